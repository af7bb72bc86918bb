/*
 * Ranks the civilisations of a session and decides whether the human has won. OfSession takes a
 * snapshot from the players, the settings and the save manager; after that the answers depend only
 * on the stored standings, mode and map. Places starts from ByPoints and may move the human to the
 * front, while the win check reads ByPoints directly, so the human can head the list and still
 * have lost.
 */
#include "session/turns/FinalRanking.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/FractrionWallet.h"
#include "session/save/SaveManager.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/turns/PlayersManager.h"

FinalRanking::FinalRanking(std::vector<Standing> standings, GameMode gameMode, MapType mapType)
    : _standings(std::move(standings)), _gameMode(gameMode), _mapType(mapType)
{}

FinalRanking FinalRanking::OfSession()
{
    std::vector<Standing> standings;
    const auto add = [&standings](const std::vector<Fraction*>& civilizations, bool isAlive) {
        for (Fraction* one : civilizations)
            standings.push_back({one, one->Wallet().GetSettledCount(CurrencyType::Point), one->IsHuman(), isAlive});
    };
    const PlayersManager& players = Container::Resolve<PlayersManager>();
    add(players.Fractions(), true);
    add(players.DefeetedFractions(), false);
    return {std::move(standings), GlobalSOContainer::Instance().CurrentSessionSettings->SelectedGameMode(),
            Container::Resolve<SaveManager>().CurrentMapType()};
}

bool FinalRanking::CheckPlayerWinState() const
{
    switch (_gameMode) {
    // A living human means at least one standing, so front() is reached only on a list that is not
    // empty.
    case GameMode::Glory: return IsHumanAlive() && ByPoints().front().IsHuman;
    case GameMode::Domination: return IsHumanAlive();
    default: throw std::logic_error(fmt::format("{0} no implemented to FinalLeaderboard", EnumName(_gameMode)));
    }
}

std::vector<Standing> FinalRanking::Places() const
{
    std::vector<Standing> places = ByPoints();
    if (IsHumanPutFirst())
        std::ranges::stable_partition(places, &Standing::IsHuman);
    return places;
}

int FinalRanking::HumanPlace() const
{
    const std::vector<Standing> places = Places();
    // Without a human among the standings the search stops at the end, and the place is one more
    // than their number.
    return static_cast<int>(std::ranges::find_if(places, &Standing::IsHuman) - places.begin()) + 1;
}

std::vector<Standing> FinalRanking::ByPoints() const
{
    std::vector<Standing> sorted = _standings;
    // Sorting upwards and then reversing turns ties round as well: A 5, B 7, C 5 sorts to A, C, B
    // and comes back as B, C, A. A stable sort downwards would put A before C.
    std::ranges::stable_sort(sorted, {}, &Standing::Points);
    std::ranges::reverse(sorted);
    return sorted;
}

bool FinalRanking::IsHumanPutFirst() const
{
    // The sole survivor goes first even in Glory, where a defeated rival may hold more points.
    const bool isAlone = std::ranges::count_if(_standings, &Standing::IsAlive) == 1;
    return _mapType == MapType::Tutorial || (IsHumanAlive() && (_gameMode == GameMode::Domination || isAlone));
}

bool FinalRanking::IsHumanAlive() const
{
    return std::ranges::any_of(_standings, [](const Standing& one) { return one.IsHuman && one.IsAlive; });
}
