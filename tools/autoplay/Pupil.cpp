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

bool IsLeftAlone()
{
    return TutorialData::LoadData().StagesCompleted >= TutorialSession::STAGES_COUNT - 1;
}

} // namespace

void Pupil::PressPlay()
{
    _driver.Press("play");
    if (!_driver.WaitUntil([] { return SessionInstall::SessionIsInitialized() && !GameInstance::IsLoading(); }))
        throw std::runtime_error("The tutorial does not start");
}

bool Pupil::WaitForLesson()
{
    if (!_driver.WaitUntil([this] { return IsLeftAlone() || IsAskedToTap(); }))
        throw std::runtime_error(fmt::format("After {} taps the tutorial shows no way on", _taps));
    _driver.Wait(READING_SECONDS);
    return !IsLeftAlone();
}

void Pupil::Tap()
{
    if (++_taps > MOST_TAPS)
        throw std::runtime_error("The tutorial points at something that does not work");
    if (_driver.Find("dialogue"))
        _driver.Press("dialogue");
    else if (const QQuickItem* hand = _driver.Find("pointer"))
        _driver.Tap(Widget::CentreOf(*hand));
    _driver.Wait(REACTION_SECONDS);
}

void Pupil::FollowToTheEnd()
{
    while (WaitForLesson())
        Tap();
}

bool Pupil::IsAskedToTap()
{
    return _driver.Find("dialogue") || _driver.Find("pointer");
}
