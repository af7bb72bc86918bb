/*
 * Holds the steps that the tour's chapters are made of: opening the menu, pressing, looking,
 * tapping and stopping. They act through the driver, which also moves the game's clock, and a stop
 * hands its name to the visitor. Whatever does not come up in time ends the tour with an
 * exception.
 */
#include "tour/Tour.h"

#include "app/GameInstance.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "interface/loading/LoadingScreen.h"
#include "services/ads/IntersCounter.h"
#include "session/tutorial/TutorialSettings.h"
#include "world/camera/CameraContolller.h"

namespace {

/// The longest frame that the game ever sees.
constexpr float FRAME_SECONDS = 0.1F;
/// Long enough for any panel to open or close.
constexpr float MOMENT = 0.5F;
// Far longer than MOMENT, because whole scenes are loaded within it.
constexpr float PATIENCE_SECONDS = 120;

} // namespace

Tour::Tour(GameDriver& driver, Visitor visitor) : _driver(driver), _visitor(std::move(visitor))
{
    _driver.FrameSeconds = FRAME_SECONDS;
    // The constructor itself runs the game up to its title, so a chapter can begin at once.
    WaitUntil([this] { return _driver.Find("play") && !GameInstance::IsLoading(); });
    // An ad break would come up in the middle of some other stop.
    Handle(IntersCounter::Find())->TurnOff();
}

std::span<const Tour::Chapter> Tour::Chapters()
{
    // Must be static, since the span that is returned only points at the array.
    static constexpr std::array CHAPTERS{
        Chapter{"tutorial", &Tour::WalkFirstLaunch}, Chapter{"menu", &Tour::WalkMenu},
        Chapter{"realm", &Tour::WalkRealm},          Chapter{"court", &Tour::WalkCourt},
        Chapter{"events", &Tour::WalkEvents},
    };
    return CHAPTERS;
}

void Tour::OpenMenu()
{
    // Set before the scene is loaded, so that the menu comes up with it already in force.
    Settings().TutorialSettings->SkipTutorial = true;
    LoadingScreen::Create(true).Load(LoadingScreen::MENU_SCENE);
    WaitUntil([this] { return !_driver.Find("loadingScreen"); });
    // The request for a rating may or may not come up here. It is closed, or it would cover the
    // menu.
    if (_driver.Find("rateUs"))
        Press("rateNo");
}

void Tour::StopAt(const QString& name)
{
    _visitor(name);
}

void Tour::StopAt(const QString& name, const QString& item)
{
    // Lets a panel finish opening first. The other StopAt neither waits nor checks.
    _driver.Wait(MOMENT);
    if (!_driver.Find(item))
        throw std::runtime_error(fmt::format("There is no {} at the stop {}", item.toStdString(), name.toStdString()));
    StopAt(name);
}

void Tour::Press(const QString& name)
{
    _driver.Press(name);
    // Gives whatever the press has opened or closed time to settle, so the next step can follow
    // directly.
    _driver.Wait(MOMENT);
}

void Tour::Activate(const QString& name)
{
    // The cast gives null both for a missing item and for one that is no button.
    auto* button = qobject_cast<SimpleButton*>(_driver.Find(name));
    if (!button)
        throw std::runtime_error("No button is named " + name.toStdString());
    // Goes past the pointer, so the button need not be uncovered as for Press. No frame is run
    // afterwards; that is left to the caller.
    button->activate();
}

void Tour::LookAt(const HexDestination& hex)
{
    auto& camera = Get<CameraContolller>();
    camera.SetPosition(hex.Position());
    camera.MoveAtFollow();
    // One frame has to pass for the screen to show the new place.
    _driver.Step();
}

void Tour::Tap(const HexDestination& hex)
{
    // The tap goes to a point on the screen, so the hex must be brought into view first.
    LookAt(hex);
    _driver.TapWorld(hex.Position());
    _driver.Wait(MOMENT);
}

void Tour::WaitUntil(const std::function<bool()>& condition)
{
    if (!_driver.WaitUntil(condition, PATIENCE_SECONDS))
        throw std::runtime_error("The tour is stuck");
}

QStringList Tour::ButtonsNamed(const QString& prefix)
{
    // Names are gathered rather than items, so the list stays good when pressing a button changes
    // the screen.
    QStringList names;
    for (const QQuickItem* item : _driver.VisibleItems()) {
        if (qobject_cast<const SimpleButton*>(item) && item->objectName().startsWith(prefix))
            names.append(item->objectName());
    }
    return names;
}
