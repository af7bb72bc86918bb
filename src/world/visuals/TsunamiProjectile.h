#pragma once

#include "engine/scene/Component.h"

#include <functional>

class HexDestination;
class Model;

/// A wave that rises from one hex and breaks on the next.
class TsunamiProjectile final : public Component {
public:
    /// The wave template.
    static TsunamiProjectile& Create();

    /// `onComplete` is called when the wave strikes. The wave removes itself afterwards.
    void Charge(const HexDestination& from, const HexDestination& to, std::function<void()> onComplete);

private:
    void Awake() override;
    Routine Roll(std::function<void()> onComplete);
    Routine FadeInAndOut();
    void FadeTo(float alpha, float seconds);

    Model* _wave = nullptr;
};
