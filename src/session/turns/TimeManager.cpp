#include "session/turns/TimeManager.h"

#include "app/GlobalSOContainer.h"
#include "engine/core/Time.h"

void TimeManager::SetUpSpeed()
{
    _timeIsUp = true;
    RampTo(Settings().UpTimeScale);
}

void TimeManager::SetNormalSpeed()
{
    _timeIsUp = false;
    RampTo(Settings().NormalTimeScale);
}

void TimeManager::Pause()
{
    StopAllRoutines();
    Time::SetScale(0);
}

void TimeManager::Play()
{
    // The ramp runs in game time, and would never leave a standstill.
    if (Time::Scale() == 0)
        Time::SetScale(Settings().NormalTimeScale);
    RampTo(_timeIsUp ? Settings().UpTimeScale : Settings().NormalTimeScale);
}

void TimeManager::OnDestroy()
{
    // The player may leave for the menu during a computer player's step.
    Time::SetScale(1);
}

void TimeManager::RampTo(float target)
{
    StopAllRoutines();
    StartRoutine(Ramp(target));
}

Routine TimeManager::Ramp(float target)
{
    while (Time::Scale() != target) {
        co_await EndOfFrame{};
        Time::SetScale(MoveTowards(Time::Scale(), target, Settings().ChangeTimeScaleSpeed * Time::Delta()));
    }
}

const TimeSettings& TimeManager::Settings() const
{
    return *_globalSOContainer->TimeSettings;
}
