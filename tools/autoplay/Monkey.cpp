/*
 * Plays by chance: each input is a random gesture, followed by a pause of some frames and a look
 * at the turn counter. Act draws the gesture, mostly presses on widgets and taps around the
 * human's own units and cities, with rare resizes and changes of focus. Tap may refuse to press
 * exit. CountTurn notes the input at which the turn last moved on, and Play gives up when too many
 * have passed since then. The Referee is replaced whenever the running game changes.
 */
#include "autoplay/Monkey.h"

#include "autoplay/Referee.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "engine/core/Application.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "framework/ui/base/Widget.h"
#include "harness/GameDriver.h"
#include "platform/window/GameWindow.h"
#include "session/setup/SessionInstall.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/units/Unit.h"

namespace {

/// Gestures use fingers 0 and 1.
constexpr int SPARE_FINGER = 2;

/// Leaving for the menu would also get it out of a turn that cannot be ended, so it leaves only fresh ones.
constexpr int INPUTS_IN_A_FRESH_TURN = 10;

StepByStepManager* RunningGame()
{
    return SessionInstall::SessionIsInitialized() ? Container::Find<StepByStepManager>() : nullptr;
}

std::vector<HexDestination*> HexesOf(const Fraction& civilization)
{
    std::vector<HexDestination*> hexes;
    for (const Unit* unit : civilization.Army())
        hexes.push_back(&unit->OccupatedHex());
    for (const CityModifier* city : civilization.Cities())
        hexes.push_back(&city->HexDestination());
    return hexes;
}

bool LeadsOnward(const QQuickItem* widget)
{
    const QString name = widget->objectName();
    return name.contains("close", Qt::CaseInsensitive) || name.contains("decline", Qt::CaseInsensitive) ||
           name == "resume" || name == "endTurn" || name == "continue" || name == "chooseCulture" ||
           name == "startGame";
}

} // namespace

bool Monkey::Play(int inputs)
{
    // _inputs runs on over several calls, so the patience used up in one carries over to the next.
    for (const int end = _inputs + inputs; _inputs < end; ++_inputs) {
        Act();
        _driver.Step(OneIn(20) ? _random.Range(10, 60) : _random.Range(0, 4));
        CountTurn();
        if (_inputs - _inputsAtLastTurn > PATIENCE)
            return false;
    }
    return true;
}

void Monkey::Act()
{
    const int draw = _random.Range(0, 100);
    // The bounds add up: a draw of 80 is past 45 and 75 but under 85, and taps a random point.
    if (draw < 45)
        PressWidget();
    else if (draw < 75)
        TapSomethingInPlay();
    else if (draw < 85)
        Tap(AnyPoint());
    else if (draw < 91)
        _driver.Drag(AnyPoint(), AnyPoint(), _random.Range(0.0F, 0.3F));
    else if (draw < 94)
        _driver.Pinch(AnyPoint(), _random.Range(0.0F, 200.0F), _random.Range(0.0F, 200.0F), 0.1F);
    else if (draw < 96)
        _driver.TurnWheel(AnyPoint(), _random.Range(-5.0F, 5.0F));
    else if (draw < 97)
        Resize();
    else if (draw < 98)
        ToggleFocus();
    else
        HoldOrLetGo();

    // Rolled after every gesture, so that a held finger or lost focus soon ends. A hold just begun
    // may end within the same input.
    if (_heldFinger && OneIn(4))
        HoldOrLetGo();
    if (!Application::Get().HasFocus && OneIn(4))
        ToggleFocus();
}

void Monkey::PressWidget()
{
    std::vector<QQuickItem*> widgets = _driver.VisibleItems();
    std::erase_if(widgets, [](const QQuickItem* item) {
        return !item->isEnabled() || !item->acceptedMouseButtons() || item->inherits("QQuickText");
    });

    // Left to chance it would never find its way out of a screen full of buttons.
    if (OneIn(2)) {
        // Searched from the back, so the last match in the list wins.
        const auto onward = std::find_if(widgets.rbegin(), widgets.rend(), LeadsOnward);
        if (onward != widgets.rend())
            return Tap(Widget::CentreOf(**onward));
    }

    // Most are covered or scrolled out of sight. It taps one of those too, now and then.
    QQuickItem* widget = Pick(widgets);
    // Draws again until the widget is on top at its own centre. The one chance in 8 also ends the
    // loop when every widget is covered.
    while (_driver.WidgetAt(Widget::CentreOf(*widget)) != widget && !OneIn(8))
        widget = Pick(widgets);
    Tap(Widget::CentreOf(*widget));
}

void Monkey::TapSomethingInPlay()
{
    if (!RunningGame())
        return PressWidget();
    const std::vector<HexDestination*> own = HexesOf(Container::Resolve<PlayersManager>().Player().Fraction());
    if (own.empty())
        return PressWidget();

    // A tap on one of its own and then on something near: an order, when the first was a unit.
    HexDestination& first = *Pick(own);
    const HexDestination& second = Pick(first.HexNeighbor().GetHexesInRange(2))->HexDestination();
    const Vec2 from = Camera::Main()->WorldToScreen(first.Position());
    const Vec2 to = Camera::Main()->WorldToScreen(second.Position());
    Tap(from);
    if (OneIn(2))
        Tap(to);
}

void Monkey::HoldOrLetGo()
{
    // Empties the field and lifts the finger at the point where it went down, so that press and
    // release match.
    if (const std::optional<Vec2> held = std::exchange(_heldFinger, std::nullopt)) {
        _driver.PointerUp(*held, SPARE_FINGER);
    } else {
        _heldFinger = AnyPoint();
        _driver.PointerDown(*_heldFinger, SPARE_FINGER);
    }
}

void Monkey::Resize()
{
    const QSize any{_random.Range(180, 2000), _random.Range(320, 2000)};
    _driver.Window().SetSize(OneIn(2) ? any : GameWindow::DESIGN_SIZE);
}

void Monkey::ToggleFocus()
{
    QFocusEvent event(Application::Get().HasFocus ? QEvent::FocusOut : QEvent::FocusIn);
    QCoreApplication::sendEvent(&_driver.Window(), &event);
}

void Monkey::Tap(Vec2 point)
{
    if (WouldAbandonGame(_driver.WidgetAt(point)))
        return;
    _driver.Pointer = OneIn(4) ? GameDriver::Device::Mouse : GameDriver::Device::Finger;
    // A double press lands within one frame.
    if (OneIn(6)) {
        // Both events go out with no step between them, and the Tap below makes the second press.
        _driver.PointerDown(point);
        _driver.PointerUp(point);
    }
    _driver.Tap(point);
}

bool Monkey::WouldAbandonGame(const QQuickItem* widget) const
{
    // Past 10 inputs in a turn exit is off limits, so a turn that cannot end runs into the limit
    // in Play.
    return widget && widget->objectName() == "exit" && _inputs - _inputsAtLastTurn > INPUTS_IN_A_FRESH_TURN;
}

void Monkey::CountTurn()
{
    const StepByStepManager* game = RunningGame();
    // Not judged here: by the time that it sees a new turn, its last taps may have given an order in it.
    if (game != _refereed.Get()) {
        // Comes before the return below, so a change of game is noticed outside the human's step
        // too.
        _referee.reset();
        _refereed = game;
        if (game)
            _referee = std::make_unique<Referee>();
    }
    // _turn keeps its value while the others move, so the new turn counts once the human's step is
    // open.
    if (game && !game->IsHumanStepOpen())
        return;
    const std::optional<int> turn = game ? std::optional(game->CurrentTurn()) : std::nullopt;
    // An empty optional is less than any number. From 7 to 8 counts, but from 7 to the menu and on
    // to turn 1 does not, and the patience keeps running out.
    if (_turn && turn > _turn) {
        ++_turns;
        _inputsAtLastTurn = _inputs;
    }
    _turn = turn;
}

Vec2 Monkey::AnyPoint()
{
    const Vec2 size = Input::Get().ScreenSize;
    return {_random.Range(0.0F, size.x), _random.Range(0.0F, size.y)};
}
