#pragma once

#include "autoplay/KnownWorld.h"
#include "engine/core/Container.h"

class DiplomacyManager;
class Hands;
class PathManager;

/// The half of the test player that leads the army: it scouts, takes free cities, defends and lays siege.
class General {
public:
    /// A conqueror starts wars once it has an army; otherwise it fights only those that are brought to it.
    General(Hands& hands, Fraction& human, bool isConqueror)
        : _hands(hands), _human(human), _world(human), _isConqueror(isConqueror)
    {}

    void CommandArmy();

    /// How many units it could use now.
    int WantedArmy() const;
    /// Whether some unit has run out of places to go on this side of the water.
    bool IsStranded() const { return _isStranded; }
    /// The enemies in sight around the hex.
    int ThreatTo(const HexDestination& hex) const;

private:
    /// A unit and where it is heading in this step.
    struct Claim {
        const Unit* By;
        const HexDestination* Goal;
    };

    /// These tell whether the unit may have more to do.
    bool Command(Unit& unit);
    bool TryAttack(Unit& unit);
    bool TryAdvance(Unit& unit);
    bool LeaveCityCentre(Unit& unit);

    HexDestination* ChooseGoal(const Unit& unit);
    /// How many steps the hex is worth walking for; 0 for none.
    int Allure(const HexDestination& hex) const;
    /// Whether that many units are already heading for somewhere within the rings.
    bool IsClaimed(const HexDestination& hex, int rings, int byUnits) const;
    /// The free hexes that the unit can walk to now without starting a war that is not wanted.
    KnownWorld::Hexes OpenHexes(Unit& unit) const;
    bool IsEnemy(const Fraction& other) const;

    Hands& _hands;
    Fraction& _human;
    KnownWorld _world;
    bool _isConqueror;
    bool _isStranded = false;
    std::vector<Claim> _claims;
    Inject<DiplomacyManager> _diplomacy;
    Inject<PathManager> _paths;
};
