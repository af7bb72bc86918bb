#include "autoplay/Hands.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/CurrencyType.h"
#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/records/Enums.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/ShowHidePanel.h"
#include "platform/window/GameWindow.h"
#include "ports/WalletPort.h"
#include "session/events/EventManager.h"
#include "session/turns/StepByStepManager.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/selection/HexSelectable.h"
#include "world/selection/SelectionInputs.h"
#include "world/units/Unit.h"
#include "world/units/UnitSelectable.h"

#include <numbers>

namespace {

/// Long enough to sit through an ad break.
constexpr float PATIENCE_SECONDS = 60;
/// Long enough not to count as a tap.
constexpr float SWIPE_SECONDS = 0.3F;
constexpr float SHORTEST_SWIPE = 20;
constexpr int FRAMES_BETWEEN_ATTEMPTS = 3;
constexpr float SECONDS_BETWEEN_LOOKS = 0.5F;
/// Where on the screen neither the notices nor a sheet are in the way.
constexpr Vec2 CLEAR_VIEW{0.5F, 0.42F};
/// Of the distance from the screen's corner to the clear view.
constexpr float LONGEST_DRAG = 1.8F;

template <class Enumeration>
QString Named(const char* prefix, Enumeration member)
{
    return prefix + ToQt(EnumName(member));
}

/// Points on and around a hex's middle, from which to pick one that nothing else stands in front of.
std::vector<Vec3> AimOffsets()
{
    std::vector<Vec3> offsets{Vec3{0}, UP * 0.5F};
    for (const float radius : {0.4F, 0.75F}) {
        for (int corner = 0; corner < 6; ++corner) {
            const float angle = static_cast<float>(corner) * std::numbers::pi_v<float> / 3;
            offsets.emplace_back(radius * std::sin(angle), 0, radius * std::cos(angle));
        }
    }
    return offsets;
}

StepByStepManager& Turns()
{
    return Container::Resolve<StepByStepManager>();
}

IWorldSelectable* Selected()
{
    return Container::Resolve<SelectionInputs>().Selected();
}

} // namespace

void Hands::ZoomOut()
{
    _driver.TurnWheel(ScreenSize() * CLEAR_VIEW, -20);
}

void Hands::Order(Unit& unit, HexDestination& hex)
{
    SelectUnit(unit);
    if (const Unit* enemy = hex.Occupant())
        TapOn(enemy->GetUnitSelectable(), enemy->Object());
    else
        TapOn(hex.HexSelectable(), hex.Object());
    Settle();
}

void Hands::Capture(Unit& unit)
{
    SelectUnit(unit);
    Press("capture");
    Settle();
}

void Hands::Upgrade(Unit& unit)
{
    SelectUnit(unit);
    Press("upgradeUnit");
    Settle();
}

void Hands::Hire(CityModifier& city, UnitProgressionType line)
{
    SelectHex(city.HexDestination());
    PressInList(Named("hire", line));
    Press("hire");
    Settle();
}

void Hands::Build(HexDestination& hex, InteractionActionType action)
{
    // The next stage of a wonder asks no questions.
    const bool asks = hex.HexCreator().BuildingType() != action;
    SelectHex(hex);
    PressInList(Named("build", action));
    if (asks)
        Press("build");
    Settle();
}

void Hands::Learn(TechnologyType technology)
{
    Press("technologies");
    PressInList(Named("technology", technology));
    Press("learn");
    Press("closeTechnologies");
    Settle();
}

void Hands::EndTurn()
{
    const int turn = Turns().CurrentTurn();
    Persist("end the turn", [&] {
        TryPress("endTurn");
        return Turns().CurrentTurn() != turn || !Turns().IsHumanStepOpen();
    });
}

void Hands::Quit()
{
    Press("pause");
    Press("exit");
}

bool Hands::WaitFor(const std::function<bool()>& condition, float realSeconds)
{
    for (const double end = Time::RealNow() + realSeconds; !_driver.WaitUntil(condition, SECONDS_BETWEEN_LOOKS);) {
        if (Time::RealNow() > end)
            return false;
        AnswerDialog();
    }
    return true;
}

void Hands::AnswerDialog()
{
    const GameDriver::Glance glance(_driver);
    const std::vector<QQuickItem*> items = _driver.VisibleItems();
    const QStringList answers{"eventPay",   "eventDecline", "upkeepDecline",
                              "adContinue", "rateNo",       AcceptsOffers ? "acceptOffer" : "declineOffer"};
    for (const QString& answer : answers) {
        if (std::ranges::find(items, answer, &QObject::objectName) == items.end())
            continue;
        // Before the press, which may end a ruins event at once.
        const bool isEvent = answer.startsWith("event");
        const bool isRuins = isEvent && Container::Resolve<EventManager>().Ruins();
        if (TryPress(answer)) {
            // A tap that did not close the event is made again, and counts once.
            const auto* event = qobject_cast<const ShowHidePanel*>(_driver.Find("event"));
            if (isEvent && event && !event->IsShown())
                ++(isRuins ? RuinsMet : EventsMet);
            return;
        }
    }
}

void Hands::Settle()
{
    const WalletPort& wallet = Container::Resolve<WalletPort>();
    const auto isCalm = [&wallet] {
        return Turns().IsStopped() || (!Turns().IsActionUnderWay() && wallet.AmountInFlight(CurrencyType::Gold) == 0);
    };
    if (!WaitFor(isCalm, PATIENCE_SECONDS))
        throw std::runtime_error("A walk, a fight or a flight of coins does not end");
}

void Hands::Persist(const std::string& what, const std::function<bool()>& attempt)
{
    for (const double end = Time::RealNow() + PATIENCE_SECONDS;; _driver.Step(FRAMES_BETWEEN_ATTEMPTS)) {
        // The failed attempt and the look for a dialog in its way see the same screen.
        const GameDriver::Glance glance(_driver);
        if (attempt())
            return;
        if (Time::RealNow() > end)
            throw std::runtime_error("The test player cannot " + what);
        AnswerDialog();
    }
}

void Hands::SelectUnit(Unit& unit)
{
    if (Selected() == &unit.GetUnitSelectable())
        return;
    TapOn(unit.GetUnitSelectable(), unit.Object());
}

void Hands::SelectHex(HexDestination& hex)
{
    // A tap on a hex would be an order to the selected unit. A second tap on the unit lets go of it.
    if (auto* unit = dynamic_cast<UnitSelectable*>(Selected()))
        TapOn(*unit, unit->Object());
    if (Selected() != &hex.HexSelectable())
        TapOn(hex.HexSelectable(), hex.Object());
}

void Hands::TapOn(IWorldSelectable& target, const SceneObject& place)
{
    // A sheet that slides away from over the map is watched until it is gone, not looked through again and again.
    if (!WaitFor([] { return Input::Get().WorldCovers == 0; }, PATIENCE_SECONDS))
        throw std::runtime_error("The test player cannot see the map to tap " + place.Name());
    Persist("tap " + place.Name(), [&] {
        if (Input::Get().WorldCovers > 0)
            return false;
        if (const std::optional<Vec2> point = Aim(target, place.Position())) {
            _driver.Tap(*point);
            return true;
        }
        // The finger crosses the clear spot, so that one drag carries the place across most of the screen.
        const Vec2 clear = ScreenSize() * CLEAR_VIEW;
        const Vec2 reach = LONGEST_DRAG * clear;
        const Vec2 pull = glm::clamp(clear - Camera::Main()->WorldToScreen(place.Position()), -reach, reach);
        const Vec2 from = clear - pull / 2.0F;
        if (!_driver.WidgetAt(from))
            Swipe(from, from + pull, false);
        else if (!_driver.WidgetAt(clear))
            Swipe(clear, clear + pull / 2.0F, false);
        return false;
    });
}

std::optional<Vec2> Hands::Aim(const IWorldSelectable& target, Vec3 place)
{
    static const std::vector<Vec3> offsets = AimOffsets();
    const ScreenMapping camera = Camera::Main()->Mapping();
    for (const Vec3 offset : offsets) {
        const Vec2 point = camera.ToScreen(place + offset);
        const bool isOnScreen = point == glm::clamp(point, Vec2{1}, ScreenSize() - 1.0F);
        if (isOnScreen && Container::Resolve<SelectionInputs>().GetReycastSelection(point) == &target &&
            !_driver.WidgetAt(point))
            return point;
    }
    return std::nullopt;
}

void Hands::Press(const QString& name)
{
    Persist("press " + name.toStdString(), [&] { return TryPress(name); });
}

bool Hands::TryPress(const QString& name)
{
    auto* button = qobject_cast<SimpleButton*>(_driver.Find(name));
    if (!button || !button->Reacts() || !_driver.IsUncovered(*button))
        return false;
    _driver.Tap(Widget::CentreOf(*button));
    return true;
}

void Hands::PressInList(const QString& name)
{
    Persist("scroll to " + name.toStdString(), [&] {
        QQuickItem* item = _driver.Find(name);
        if (!item)
            return false;
        QQuickItem* list = item;
        while (list->parentItem() && !list->inherits("QQuickFlickable"))
            list = list->parentItem();

        // A tap on a list that is still moving only stops it.
        if (list->property("moving").toBool())
            return false;
        if (TryPress(name))
            return true;
        const Vec2 middle = Widget::CentreOf(*list);
        const Vec2 reach = 0.45F * Vec2{list->width(), list->height()};
        const Vec2 pull = glm::clamp(middle - Widget::CentreOf(*item), -reach, reach);
        if (const QQuickItem* top = _driver.WidgetAt(middle);
            top && (top == list || list->isAncestorOf(top)) && glm::length(pull) > SHORTEST_SWIPE)
            Swipe(middle, middle + pull, true);
        return false;
    });
}

void Hands::Swipe(Vec2 from, Vec2 to, bool rests)
{
    const double start = Time::RealNow();
    _driver.PointerDown(from);
    // On a list the finger rests before it lifts, so that nothing is flung. The map is never flung.
    for (float progress = 0; progress < (rests ? 1.5F : 1.0F); _driver.Step()) {
        progress = static_cast<float>(Time::RealNow() - start) / SWIPE_SECONDS;
        _driver.PointerMove(glm::mix(from, to, Clamp01(progress)));
    }
    _driver.PointerUp(to);
    _driver.Step();
}

Vec2 Hands::ScreenSize() const
{
    const QQuickItem& screen = _driver.Window().Screen();
    return {screen.width(), screen.height()};
}
