#pragma once

#include "civilisations/improvements/InteractionActionType.h"
#include "civilisations/technology/TechnologyType.h"
#include "harness/GameDriver.h"
#include "world/units/UnitProgressionType.h"

#include <optional>

class CityModifier;
class HexDestination;
class IWorldSelectable;
class SceneObject;
class Unit;

/// Carries out the test player's decisions as a person would: by dragging the map, tapping it and pressing buttons.
/// It reads the game to know where things are, and never calls into it. Whatever the screen does not allow, throws.
class Hands {
public:
    explicit Hands(GameDriver& driver) : _driver(driver) {}

    /// Takes up offers of peace and embassies.
    bool AcceptsOffers = true;
    /// The world events answered so far: those rolled before a step, and those found in ruins.
    int EventsMet = 0;
    int RuinsMet = 0;

    void ZoomOut();

    /// A move or an attack. Returns when it is over.
    void Order(Unit& unit, HexDestination& hex);
    void Capture(Unit& unit);
    void Upgrade(Unit& unit);

    void Hire(CityModifier& city, UnitProgressionType line);
    void Build(HexDestination& hex, InteractionActionType action);
    void Learn(TechnologyType technology);

    /// Presses on through the reminders of idle units and cities.
    void EndTurn();
    /// Leaves for the menu by way of the pause screen.
    void Quit();

    /// Waits for the condition, answering whatever asks meanwhile. False when the time has run out first.
    [[nodiscard]] bool WaitFor(const std::function<bool()>& condition, float realSeconds);

    /// Waits until nothing walks or fights and all gold has reached the wallet.
    void Settle();
    /// Waits for the button to be free, answering whatever gets in the way.
    void Press(const QString& name);

private:
    /// Never watches an ad for a reward: it pays for what it can, and does without the rest.
    void AnswerDialog();
    /// Repeats the attempt until it succeeds. `what` completes "cannot".
    void Persist(const std::string& what, const std::function<bool()>& attempt);
    bool TryPress(const QString& name);

    void SelectUnit(Unit& unit);
    void SelectHex(HexDestination& hex);
    void TapOn(IWorldSelectable& target, const SceneObject& place);
    std::optional<Vec2> Aim(const IWorldSelectable& target, Vec3 place);

    /// Scrolls the item's list until the item is in its middle part, then presses it.
    void PressInList(const QString& name);
    void Swipe(Vec2 from, Vec2 to, bool rests);
    Vec2 ScreenSize() const;

    GameDriver& _driver;
};
