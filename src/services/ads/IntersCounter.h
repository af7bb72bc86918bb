#pragma once

#include "engine/scene/Component.h"

class AdsManager;
struct AdInfo;

/// Paces the ad breaks: it calls for one a cooldown after the last ad, as soon as the moment suits.
class IntersCounter : public Component {
public:
    /// Once; the count starts again when an ad has been shown or has failed.
    CallbackList<> e_onInterstitialCooldownElapsed;

    /// The one on the object of the AdsManager, if any.
    static IntersCounter* Find();

    void Init(AdsManager& a_ads);
    void TurnOff();

    /// Starts the count from the full cooldown.
    void Restart();

protected:
    virtual bool CustomShowInterCondition() const { return true; }

private:
    void OnAdEnded(const AdInfo& ad);
    Routine CountDown();

    Handle<AdsManager> m_ads;
    RoutineHandle m_adBreakRoutine;
};
