/*
 * Keeps one entry per culture and brings it up to date from the running game with each call of
 * Record. Update overwrites the current figures, while the highest city count and the turns of
 * first events are carried over from earlier calls. What happens and passes between two calls is
 * not seen, so the turns are as exact as the calls are frequent.
 */
#include "autoplay/Chronicle.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/FractionIncome.h"
#include "civilisations/fraction/FractrionWallet.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/improvements/IsImprovmentChecker.h"
#include "civilisations/technology/FractionProgress.h"
#include "framework/utilities/ListSupport.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"
#include "world/hexes/HexDestination.h"
#include "world/units/Unit.h"

namespace {

// Counts what is built on the hexes of all the cities, leaving out upgrades that are not
// improvements.
int ImprovementsOf(const Fraction& civilization)
{
    std::ptrdiff_t count = 0;
    for (const CityModifier* city : civilization.Cities())
        count += std::ranges::count_if(
            city->Upgrades(), [](const HexUpgrade* built) { return IsImprovmentChecker::Check(built->BuildType); });
    return static_cast<int>(count);
}

bool IsAtWar(const Fraction& civilization)
{
    // A save need keep no relation with the defeated, so only the living are asked.
    const PlayersManager& players = Container::Resolve<PlayersManager>();
    const auto isAlive = [&players](const Fraction& one) { return !Contains(players.DefeetedFractions(), &one); };
    // The order of the conditions matters: a defeated civilization, on either side, is ruled out
    // before its relation is asked for.
    return isAlive(civilization) && std::ranges::any_of(players.Fractions(), [&](const Fraction* other) {
               return other != &civilization && isAlive(*other) &&
                      Container::Resolve<DiplomacyManager>().HasWarStatus(civilization, *other);
           });
}

void Update(CivilisationChronicle& entry, const Fraction& civilization)
{
    entry.Points = civilization.Wallet().GetSettledCount(CurrencyType::Point);
    entry.Cities = civilization.CitiesCount();
    // Needs the count set just above. After 3 cities have shrunk to 1, Cities is 1 and this stays
    // 3.
    entry.MostCities = std::max(entry.MostCities, entry.Cities);
    entry.Improvements = ImprovementsOf(civilization);
    entry.Technologies = static_cast<int>(civilization.Progress().UnloackedTechnologies().size());
    entry.Army = static_cast<int>(civilization.Army().size());
    entry.Income = civilization.FractionIncome().CalculateIncome();
    entry.Gold = civilization.GetCurrencyCount(CurrencyType::Gold);

    // Zero means not noted yet. The 1 added to the turn keeps an event on turn 0 from looking like
    // that: it is stored as 1. Once set, the value stays, even if the condition stops being true.
    const auto noteFirst = [](int& turn, bool isSo) {
        if (turn == 0 && isSo)
            turn = Container::Resolve<StepByStepManager>().CurrentTurn() + 1;
    };
    noteFirst(entry.FirstBuildTurn, entry.Improvements > 0);
    noteFirst(entry.SecondCityTurn, entry.Cities > 1);
    noteFirst(entry.MetTurn, civilization.IsUnlockedForPlayer());
    noteFirst(entry.FirstWarTurn, IsAtWar(civilization));
    // Looks at where the army stands now, so a crossing is noted if a unit is on water during the
    // call.
    noteFirst(entry.FirstCrossingTurn, std::ranges::any_of(civilization.Army(), [](const Unit* unit) {
                  return unit->OccupatedHex().IsWater();
              }));
}

} // namespace

void Chronicle::Record()
{
    const PlayersManager& players = Container::Resolve<PlayersManager>();
    // The defeated are kept up to date too, so their entries do not stop at the last figures from
    // before their defeat.
    for (const auto* list : {&players.Fractions(), &players.DefeetedFractions()}) {
        for (const Fraction* civilization : *list) {
            const auto known =
                std::ranges::find(Civilisations, civilization->CultureType(), &CivilisationChronicle::Culture);
            // A culture not met before gets an entry with its first events still open. Update
            // works on the reference that emplace_back returns, so the iterator is not used after
            // the list has grown.
            Update(known != Civilisations.end()
                       ? *known
                       : Civilisations.emplace_back(CivilisationChronicle{civilization->CultureType()}),
                   *civilization);
        }
    }
}
