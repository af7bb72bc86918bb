#pragma once

#include "engine/scene/Component.h"

#include <boost/describe.hpp>

struct GlobalSOContainer;

struct TimeSettings {
    float NormalTimeScale = 1;
    float UpTimeScale = 4;
    float ChangeTimeScaleSpeed = 15; ///< Per second of game time.
};
BOOST_DESCRIBE_STRUCT(TimeSettings, (), (NormalTimeScale, UpTimeScale, ChangeTimeScaleSpeed))

/// Eases the game's speed up while the computer players act, and back for whatever the human should see.
class TimeManager final : public Component {
public:
    void SetUpSpeed();
    void SetNormalSpeed();

    void Pause();
    /// Returns to the speed that was last asked for.
    void Play();

private:
    void OnDestroy() override;
    void RampTo(float target);
    Routine Ramp(float target);
    const TimeSettings& Settings() const;

    bool _timeIsUp = false;
    Inject<GlobalSOContainer> _globalSOContainer;
};
