/*
 * Compares the two sides of each link between units, hexes, cities and their owners, and words
 * every mismatch as a breach. FindBreaches walks the whole session with one Inspection, which
 * gathers the breaches instead of stopping at the first. The constructor hooks this walk to the
 * end of a player's step and CheckSave to each tried save, and both report to Faults. The
 * session's container must therefore be able to resolve its managers before a Referee is made.
 */
#include "autoplay/Referee.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "engine/core/Faults.h"
#include "framework/utilities/ListSupport.h"
#include "session/save/SaveManager.h"
#include "session/setup/SessionInstall.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"
#include "world/combat/FightManager.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/LoadSupport.h"
#include "world/units/Unit.h"

namespace {

// Collects breaches over many calls to Check, so one instance serves for a whole session.
class Inspection {
public:
    std::vector<std::string> Breaches;

    void Check(const Fraction& civilization)
    {
        for (const Unit* unit : civilization.Army())
            Check(*unit, civilization);
        for (const CityModifier* city : civilization.Cities())
            Check(*city, civilization);
        // The neutral side may lack a capital. For the others it must also be one of their own
        // cities, so a lost capital that was not replaced is a breach.
        Require(civilization.IsNeutral() || Contains(civilization.Cities(), civilization.Capital()),
                "{} has no capital among its cities", EnumName(civilization.CultureType()));
    }

    void Check(HexDestination& hex)
    {
        const std::string& id = hex.HexCreator().ID();
        // An empty hex passes. An occupant must point back at this very hex and be listed in its
        // owner's army.
        if (Unit* occupant = hex.Occupant())
            Require(!occupant->IsDead() && &occupant->OccupatedHex() == &hex &&
                        Contains(occupant->Owner().Army(), occupant),
                    "hex {} is held by a unit that is not there", id);

        const FractionHexModifier& marker = hex.ModifiableHex().FractionHexModifier();
        const CityModifier* city = marker.City();
        // A hex without a city must have no owner either.
        Require(marker.Owner() == (city ? city->Owner() : nullptr), "hex {} and its city have different owners", id);
        // The hex that the city stands on is exempt, so it need not be listed in the territory.
        Require(!city || &city->HexDestination() == &hex || Contains(city->Territory(), &hex.HexNeighbor()),
                "hex {} is not in the territory of its city", id);
    }

    template <class... Arguments>
    void Require(bool holds, fmt::format_string<Arguments...> breach, Arguments&&... arguments)
    {
        // The text is formatted only on a breach, but the arguments are evaluated on every call
        // and so must be valid even when the rule holds.
        if (!holds)
            Breaches.push_back(fmt::format(breach, std::forward<Arguments>(arguments)...));
    }

private:
    void Check(const Unit& unit, const Fraction& owner)
    {
        Require(!unit.IsDead() && unit.OccupatedHex().Occupant() == &unit, "unit {} does not hold its hex", unit.ID());
        Require(unit.BelongsTo(owner), "unit {} is in a foreign army", unit.ID());
        // This holds only between orders, so an inspection in the middle of a move would report a
        // breach.
        Require(!unit.PerformsAnAction(), "unit {} is still walking or fighting", unit.ID());
        // A unit without a home city passes.
        Require(!unit.CityOwner() || Contains(unit.CityOwner()->CityArmy().Army(), &unit),
                "unit {} is not in the army of its home", unit.ID());
    }

    void Check(const CityModifier& city, const Fraction& owner)
    {
        Require(city.Owner() == &owner, "city {} is listed under a stranger", city.HexID());
        // The reverse of the home check on units: together they find a link that is missing on
        // either side.
        for (const Unit* unit : city.CityArmy().Army())
            Require(unit->CityOwner() == &city && Contains(owner.Army(), unit),
                    "city {} lists a unit that is not its own", city.HexID());
        for (const HexNeighbor* hex : city.Territory())
            Require(hex->ModifiableHex().FractionHexModifier().City() == &city, "city {} claims another's hex",
                    city.HexID());
    }
};

} // namespace

Referee::Referee()
{
    // The breaches are looked for afresh at each step's end, so one that lasts is reported again
    // every time.
    Container::Resolve<StepByStepManager>().PlayerEndStep.Subscribe(*this, [] {
        for (const std::string& breach : FindBreaches())
            Faults::Report(breach);
    });
    Container::Resolve<SaveManager>().SaveTried.Subscribe(*this, [] { CheckSave(); });
}

void Referee::CheckSave()
{
    // The player is told, but a game that is not saved is lost when it is left.
    if (!Container::Resolve<SaveManager>().IsLastSaveWritten())
        Faults::Report("The game could not be saved");
}

std::vector<std::string> Referee::FindBreaches()
{
    Inspection inspection;
    const PlayersManager& players = Container::Resolve<PlayersManager>();
    for (const Fraction* civilization : players.Fractions())
        inspection.Check(*civilization);
    // The neutral side is reached through its own accessor and goes through the same checks.
    inspection.Check(players.Neutral().Fraction());
    for (const auto& [id, hex] : SessionInstall::LoadSupport().HexPairs)
        inspection.Check(*hex);
    inspection.Require(!Container::Resolve<FightManager>().HasFight(), "a fight is left open");
    // Breaches is a member of a local, so without the move it would be copied.
    return std::move(inspection.Breaches);
}
