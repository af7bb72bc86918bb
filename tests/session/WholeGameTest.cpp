/*
 * Plays matches of at most 60 turns with random orders for the human, then continues from the
 * saves to see that the game comes back unchanged. Begin seeds the random numbers and starts the
 * match given as parameter, so it has to come before PlayTurn, which gives the orders and ends
 * with a round. One test gathers two records a turn and compares them after the match; the other
 * plays the same opening twice.
 */
#include "civilisations/fraction/CurrencyType.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "engine/core/Random.h"
#include "session/save/SameSession.h"
#include "session/save/SaveManager.h"
#include "support/TestGame.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"

namespace {

struct Match {
    MapType Map;
    GameMode Mode;
    AIType Difficulty;
    int Epoch;
    FractionType Culture;
};

/// Six civilisations on the shipped content, with a human who does a little of everything, at random.
class WholeGame : public TestGame, public testing::WithParamInterface<Match> {
protected:
    static constexpr int TURNS = 60;

    void Begin()
    {
        // The same seed at each start lets a failed match be repeated, and lets one test call
        // Begin twice and expect equal games.
        Random::Seed(7);
        Choices().Reset();
        Choices().SetPlayersCount(SessionSettingsContainer::MAX_PLAYERS);
        Choices().SetTurnsCount(TURNS);
        Choices().SetMapType(GetParam().Map);
        Choices().SetGameMode(GetParam().Mode);
        Choices().SetDifficulty(GetParam().Difficulty);
        Choices().SetStartEpoch(GetParam().Epoch);
        Choices().SetCulture(GetParam().Culture);
        StartNewGame();
    }

    void PlayTurn()
    {
        // Goes over a copy of the handles, since an order can cost a unit or end the game while
        // the loop runs. For the same reason the handle, the unit and the game are checked again
        // before each order.
        for (const Handle<Unit>& unit : std::vector<Handle<Unit>>(Human().Army().begin(), Human().Army().end())) {
            if (unit && !unit->IsDead() && !Turns().IsStopped())
                Order(*unit);
        }
        for (CityModifier* city : Human().Cities())
            Develop(*city);
        Human().Progress().UnlockTechnology(*Random::Pick(Settings().TechnologiesContainer->TechnologyInfos));
        // The slot is emptied before the offer is applied, so that an offer raised by that action
        // is kept for the next turn.
        if (const auto offer = std::exchange(Screens->Offer, std::nullopt))
            offer->ApplyAction();
        PlayRound();
    }

private:
    void Order(Unit& unit)
    {
        if (const CityModifier* city = unit.OccupatedCity(); city && city->Owner() != &Human()) {
            unit.PrivatizeCity();
            return;
        }
        const std::vector<HexNeighbor*> near = unit.OccupatedHex().HexNeighbor().GetHexesInRange(2);
        // An occupied hex is judged by its occupant alone: a foreign city with one of the human's
        // units in it is no prey.
        const auto prey = std::ranges::find_if(near, [](const HexNeighbor* hex) {
            const Unit* occupant = hex->HexDestination().Occupant();
            const CityModifier* city = hex->ModifiableHex().AttachedCity();
            return occupant ? !occupant->BelongsToHuman() : city && city->Owner() != &Human();
        });
        if (prey == near.end() || !unit.SetDestionation((*prey)->HexDestination()))
            unit.SetDestionation(Random::Pick(near)->HexDestination());
        Settle();
    }

    static void Develop(CityModifier& city)
    {
        if (Human().GetCurrencyCount(CurrencyType::Gold) <= 0)
            return;
        ImprovmentModifier& site = Random::Pick(city.Territory())->ModifiableHex().ImprovmentModifier();
        // The list is made once, but HasImprovment is asked anew for each action, so building
        // stops as soon as an improvement stands.
        for (const auto& [action, isAvailable] : site.GetAvailableActionsForBuild(Human())) {
            if (isAvailable && !site.HasImprovment())
                site.ApplyAction(action);
        }
        city.TryBuyUnitOfProgression(Random::Pick(Human().Progress().GetAvaialbleProgressions()));
    }
};

TEST_P(WholeGame, RunsWithoutAFaultAndEveryTurnCanBeContinued)
{
    Begin();
    std::vector<SessionData> saves;
    std::vector<SessionData> opened;
    while (!Turns().IsStopped() && Turns().CurrentTurn() < TURNS) {
        PlayTurn();
        if (Turns().IsStopped())
            break;
        // Two views of one turn: the record that was last saved, and the session as it stands now
        // that the next step has opened. A continued game must match both.
        saves.push_back(Get<SaveManager>().SessionData());
        opened.push_back(SessionData::OfSession());
    }
    // Glory has to end by the turn limit, while Domination may still be running when the loop
    // gives up at 60.
    EXPECT_TRUE(Turns().IsStopped() || GetParam().Mode == GameMode::Domination);

    for (size_t turn = 0; turn < saves.size(); ++turn) {
        SCOPED_TRACE(fmt::format("turn {}", saves[turn].CurrentTurn));
        WriteSave(saves[turn]);
        const std::optional<SessionData> restored = Continue();
        ASSERT_TRUE(restored) << testing::PrintToString(TakeErrors());
        ASSERT_TRUE(IsSameSession(saves[turn], *restored));
        ASSERT_TRUE(IsSameSession(opened[turn], SessionData::OfSession())) << "the step opens as it did";
    }
}

constexpr Match MATCHES[] = {
    {MapType::Pangea, GameMode::Glory, AIType::Hard, 0, FractionType::Rome},
    {MapType::InlandSea, GameMode::Domination, AIType::Mid, 1, FractionType::China},
    {MapType::Bay, GameMode::Glory, AIType::Light, 0, FractionType::Aztec},
    {MapType::Archipelago, GameMode::Glory, AIType::Hard, 1, FractionType::Norway},
    {MapType::Continents, GameMode::Domination, AIType::Mid, 0, FractionType::Japan},
};

// Test names within one suite must differ, so two matches on the same map type would clash here.
std::string NameOf(const testing::TestParamInfo<Match>& match)
{
    return std::string(EnumName(match.param.Map));
}

INSTANTIATE_TEST_SUITE_P(OnEveryMapType, WholeGame, testing::ValuesIn(MATCHES), NameOf);

using SeededGame = WholeGame;

// The alias gives this test a suite name of its own, so it runs with the first match alone instead
// of all five.
TEST_P(SeededGame, IsTheSameEveryTime)
{
    const auto play = [this] {
        Begin();
        for (int turn = 0; turn < 15; ++turn)
            PlayTurn();
        return SessionData::OfSession();
    };
    const SessionData first = play();
    EXPECT_TRUE(IsSameSession(first, play()));
}

INSTANTIATE_TEST_SUITE_P(OnOneMap, SeededGame, testing::Values(MATCHES[0]), NameOf);

} // namespace
