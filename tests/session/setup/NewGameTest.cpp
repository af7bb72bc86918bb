/*
 * Checks the state a new game begins in, and that a later epoch survives a round and a Continue().
 * The tests set their options through Choices(), and StartNewGame() turns them into civilisations,
 * so choices and schedule assets have to be changed before that call. Expected armies and
 * technologies are read from StartInfos() at the index of the epoch rather than written out here.
 * The last test starts no game: it runs Choices().Init() many times to see which values an open
 * choice can take.
 */
#include "civilisations/ai/AITechnologyOrder.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/fraction/ArmyMaintenance.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "engine/assets/Assets.h"
#include "session/turns/PlayersManager.h"
#include "support/TestGame.h"
#include "world/hexes/HexNeighbor.h"
#include "world/units/UnitSettings.h"

#include <set>

namespace {

using NewGame = TestGame;

TEST_F(NewGame, EveryoneGetsACultureANameACapitalAndAFreeArmy)
{
    Choices().SetCulture(FractionType::China);
    Choices().SetPlayersCount(6);
    StartNewGame();

    // Sets drop duplicates, so a size of 6 after the loop means that no two of the six
    // civilisations share a culture or a name.
    std::set<FractionType> cultures;
    std::set<std::string> names;
    for (const Fraction* civilization : Get<PlayersManager>().Fractions()) {
        cultures.insert(civilization->CultureType());
        names.insert(civilization->Player().Name());
        EXPECT_THAT(civilization->Cities(), testing::ElementsAre(civilization->Capital()));
        // One comparison covers both sides: the human's capital has to be unlocked, a computer's
        // still locked.
        EXPECT_EQ(civilization->Capital()->HexDestination().HexNeighbor().IsUnlocked(), civilization->IsHuman());
        EXPECT_EQ(civilization->Army().size(), Choices().StartInfos()[0].Units.size());
        EXPECT_EQ(civilization->ArmyMaintenance().GetMaintenance(), 0);
        EXPECT_EQ(civilization->PointsCount(), 0);
        EXPECT_TRUE(Get<DiplomacyManager>().HasWarStatus(*civilization, Barbarians()));
    }
    EXPECT_EQ(cultures.size(), 6);
    EXPECT_EQ(names.size(), 6);
    EXPECT_EQ(Human().CultureType(), FractionType::China);
    // The barbarians hold the cities that are nobody's capital, so the six capitals come off the
    // total: of 10 cities on a map they would have 4.
    EXPECT_EQ(Barbarians().CitiesCount(), std::ssize(SceneObject::FindAll<CityModifier>()) - 6);
    EXPECT_TRUE(Human().Army().front()->IsHaveAction());
    EXPECT_FALSE(std::filesystem::exists(SaveFile())) << "an older save is kept until the second turn";
}

TEST_F(NewGame, ALaterEpochStartsWithItsTechnologiesButNotTheirPoints)
{
    Choices().SetStartEpoch(1);
    Choices().SetCulture(FractionType::Rome);
    StartNewGame();

    for (const TechnologyInfo* technology : Choices().StartInfos()[1].Technologies)
        EXPECT_TRUE(Human().Progress().HasLearnt(technology->Type));
    EXPECT_EQ(Rival().Army().size(), Choices().StartInfos()[1].Units.size());
    EXPECT_EQ(Human().PointsCount() + Rival().PointsCount(), 0);

    PlayRound();
    ASSERT_TRUE(Continue());
    EXPECT_EQ(Turns().CurrentTurn(), 1);
    // Read after Continue(), so the turns that lie before the epoch must come back with the game,
    // while CurrentTurn() counts just the round played.
    EXPECT_EQ(Turns().PreSteps(), Choices().EpochStartTurns()[1]);
}

TEST_F(NewGame, ComputersAndBarbariansCatchUpWithTheirScheduleUpToTheEpoch)
{
    using enum TechnologyType;
    Choices().SetStartEpoch(1);
    const int startTurn = Choices().GetPreTurns();
    const auto technology = [](TechnologyType type) { return &Settings().TechnologiesContainer->GetTechnology(type); };
    // The epoch's start units need the first two.
    for (const char* schedule : {"LightLand", "MidLand", "HardLand", "BarbariansLand", "Idle"}) {
        // Writes to the loaded assets under all five names, so the result does not hang on which
        // schedule a computer follows. The last two entries stand on either side of the limit:
        // with a startTurn of 30, Wheel is due on 29 and is learnt, Mining on 30 and is not.
        Assets::Load<AITechnologyOrder>(fmt::format("ai/{}", schedule)).TechnologiesTrun = {
            {0, technology(Archery)},
            {1, technology(BronzeWorking)},
            {startTurn - 1, technology(Wheel)},
            {startTurn, technology(Mining)}};
    }
    StartNewGame();

    for (const Fraction* computer : {&Rival(), &Barbarians()}) {
        SCOPED_TRACE(EnumName(computer->CultureType()));
        EXPECT_TRUE(computer->Progress().HasLearnt(Archery));
        EXPECT_TRUE(computer->Progress().HasLearnt(Wheel));
        EXPECT_FALSE(computer->Progress().HasLearnt(Mining)) << "the epoch's own first turn is still to be played";
    }
}

TEST_F(NewGame, OpenChoicesAreDrawnOnceFromTheirLists)
{
    std::set<int> counts;
    std::set<FractionType> cultures;
    std::set<AIType> difficulties;
    std::set<GameMode> modes;
    // Each pass resets and opens the choices again, so an earlier draw cannot stand in for a new
    // one. If six cultures are equally likely, 200 passes miss a given one with a chance of
    // (5/6)^200, far below one in a billion.
    for (int i = 0; i < 200; ++i) {
        Choices().Reset();
        Choices().SetPlayersCount(0);
        Choices().SetCulture(FractionType::None);
        Choices().SetDifficulty(AIType::None);
        Choices().SetGameMode(GameMode::None);
        Choices().Init();
        counts.insert(Choices().SelectedPlayersCount());
        cultures.insert(Choices().SelectedCulture());
        difficulties.insert(Choices().SelectedDifficulty());
        modes.insert(Choices().SelectedGameMode());
    }
    using enum FractionType;
    EXPECT_EQ(counts, (std::set{2, 3, 4, 5, 6}));
    // Comparing whole sets fails on a missing value as well as on a foreign one. China is not
    // among them, though the first test picks it by hand: a draw must not yield it.
    EXPECT_EQ(cultures, (std::set{Greece, Norway, Persia, Rome, Japan, Aztec}));
    EXPECT_EQ(difficulties, (std::set{AIType::Light, AIType::Mid, AIType::Hard}));
    EXPECT_EQ(modes, (std::set{GameMode::Domination, GameMode::Glory}));
}

} // namespace
