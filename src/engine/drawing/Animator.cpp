/*
 * Records clip names with their start times; nothing here advances a clip.
 */
#include "engine/drawing/Animator.h"

#include "engine/core/Time.h"

#include <utility>

void Animator::Play(std::string_view clip, float normalisedTime)
{
    _previousBase = std::exchange(_base, {std::string(clip), Now(), normalisedTime});
}

void Animator::SetBool(std::string_view clip, bool value)
{
    // Acts only on a change, so repeating true does not restart the clip, and false for a clip
    // that is not the base leaves the base alone.
    if ((_base.Clip == clip) != value)
        Play(value ? clip : IDLE);
}

void Animator::SetTrigger(std::string_view clip)
{
    _action = {std::string(clip), Now()};
}

void Animator::SetOverlayTrigger(std::string_view clip)
{
    _overlay = {std::string(clip), Now()};
}

void Animator::Rebind()
{
    *this = {};
    _base.StartTime = Now();
}

void Animator::UseRealTime()
{
    // Taken before the switch, since Now depends on it. With game time 10 and real time 14, a
    // start of 8 becomes 12, still 2 seconds ago.
    const double shift = Time::RealNow() - Now();
    _isRealTime = true;
    for (Playback* playback : {&_base, &_previousBase, &_action, &_overlay})
        playback->StartTime += shift;
}

double Animator::Now() const
{
    return _isRealTime ? Time::RealNow() : Time::Now();
}
