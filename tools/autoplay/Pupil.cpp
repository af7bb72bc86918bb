/*
 * Plays the tutorial through the driver by waiting for a line or a pointer and then touching it.
 * Progress is read anew from the stage count in TutorialData at each check, while the pupil itself
 * keeps only a count of its taps. From the menu, FindsTutorialDue and PressPlay come before either
 * of the Follow loops.
 */
#include "autoplay/Pupil.h"

#include "app/GameInstance.h"
#include "framework/ui/base/Widget.h"
#include "session/setup/SessionInstall.h"
#include "session/tutorial/TutorialData.h"
#include "session/tutorial/TutorialSession.h"

namespace {

/// For a line to be typed, or for the camera and the hand to come to rest.
constexpr float READING_SECONDS = 2;
constexpr float REACTION_SECONDS = 0.4F;
constexpr int MOST_TAPS = 60;

int StagesCompleted()
{
    return TutorialData::LoadData().StagesCompleted;
}

// With a STAGES_COUNT of 5, this would hold from 4 completed stages on.
bool IsLeftAlone()
{
    return StagesCompleted() >= TutorialSession::STAGES_COUNT - 1;
}

} // namespace

bool Pupil::FindsTutorialDue()
{
    const auto isOpen = [this] {
        return !GameInstance::IsLoading() && (_driver.Find("play") || _driver.Find("newGame"));
    };
    if (!_driver.WaitUntil(isOpen))
        throw std::runtime_error("The menu does not open");
    return _driver.Find("play") != nullptr;
}

void Pupil::PressPlay()
{
    _driver.Press("play");
    if (!_driver.WaitUntil([] { return SessionInstall::SessionIsInitialized() && !GameInstance::IsLoading(); }))
        throw std::runtime_error("The tutorial does not start");
}

bool Pupil::WaitForLesson()
{
    // Being left alone ends the wait too, as no line or pointer need follow the last lesson.
    if (!_driver.WaitUntil([this] { return IsLeftAlone() || IsAskedToTap(); }))
        throw std::runtime_error(fmt::format("After {} taps the tutorial shows no way on", _taps));
    _driver.Wait(READING_SECONDS);
    return !IsLeftAlone();
}

void Pupil::Tap()
{
    Touch();
    _driver.Wait(REACTION_SECONDS);
}

void Pupil::HurriedTap()
{
    // Read before the touch, or a stage that the touch completes at once would go unnoticed.
    const int stage = StagesCompleted();
    Touch();
    // Any other tap is given the usual time.
    static_cast<void>(_driver.WaitUntil([stage] { return StagesCompleted() != stage; }, REACTION_SECONDS));
}

void Pupil::FollowToTheEnd()
{
    while (WaitForLesson())
        Tap();
}

void Pupil::FollowToStage(int stage)
{
    // The stage is tested first, so that no reading pause is spent once it has begun.
    while (StagesCompleted() < stage && WaitForLesson())
        HurriedTap();
}

void Pupil::Touch()
{
    // Tap 60 still goes through and tap 61 throws. The count runs over the pupil's whole life.
    if (++_taps > MOST_TAPS)
        throw std::runtime_error("The tutorial points at something that does not work");
    if (_driver.Find("dialogue"))
        _driver.Press("dialogue");
    else if (const QQuickItem* hand = _driver.Find("pointer"))
        _driver.Tap(Widget::CentreOf(*hand));
}

bool Pupil::IsAskedToTap()
{
    return _driver.Find("dialogue") || _driver.Find("pointer");
}
