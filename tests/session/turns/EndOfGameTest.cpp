/*
 * Plays drawn games to their end and checks the outcome the human is told, then tests the ranking
 * rules on bare standings. Begin() starts three realms of one city each, so a single Capture()
 * defeats a civilisation, and ExpectEnd() checks the traces that an ended game leaves. ExpectEnd()
 * itself presses for the next turn, so it belongs after the event that decides the game. The
 * FinalRanking test needs no map: it feeds lists of Standing to the class and reads back the win
 * and the place.
 */
#include "civilisations/fraction/CurrencyType.h"
#include "session/turns/FinalRanking.h"
#include "session/turns/PlayersManager.h"
#include "support/TestGame.h"

namespace {

constexpr const char* THREE_REALMS = R"(
    m  m        m  m  m  m         m  m  m  m          m
    m  m@:home  m  m  m  m@:rival  m  m  m  m@:rival2  m
    m  m        m  m  m  m         m  m  m  m          m
)";

class EndOfGame : public TestGame {
protected:
    void Begin(GameMode mode, AIType rivals = AIType::Passive)
    {
        Start(THREE_REALMS, {.Cultures = {FractionType::Rome, FractionType::Greece, FractionType::Aztec},
                             .Rivals = rivals,
                             .Mode = mode});
    }

    void Capture(const std::string& city, Fraction& taker) { taker.PrivatizeCity(City(city), false, false, "", true); }

    void ExpectEnd(const std::string& notice)
    {
        // Taken before the press, because an ended game has to ignore it: the turn must be the
        // same five seconds later, and Times(1) fails if the extra press brings the notice up
        // again.
        const int turn = Turns().CurrentTurn();
        Turns().Move();
        Wait(5);
        EXPECT_TRUE(Turns().IsStopped());
        EXPECT_EQ(Turns().CurrentTurn(), turn);
        EXPECT_TRUE(Screens->IsLeaderboardShown);
        EXPECT_THAT(Screens->Notices, testing::Contains(notice).Times(1));
        EXPECT_FALSE(std::filesystem::exists(SaveFile()));
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_F(EndOfGame, DominationIsWonWhenTheLastRivalFalls)
{
    Begin(GameMode::Domination);
    Capture("rival", Human());
    EXPECT_FALSE(Turns().IsStopped());
    Capture("rival2", Human());
    ExpectEnd("SID_WIN_DOMINATION");
}

TEST_F(EndOfGame, AHumanDefeatedInARivalsStepHasLostWhateverItsPoints)
{
    // The default rivals are Passive, but this one has to act in its own step, with its warrior
    // already standing on the human's capital.
    Begin(GameMode::Glory, AIType::Light);
    Human().AddCurrency(nullptr, CurrencyType::Point, 5000);
    Place(UnitType::Warrior, "home", Rival());
    Fraction& conqueror = Rival();
    PlayRound();
    ExpectEnd("SID_LOSE_GLORY");
    EXPECT_EQ(conqueror.PointsCount(), 0) << "it went on with its step after the game had ended";
}

TEST_F(EndOfGame, GloryEndsAfterItsLastTurnAndCountsPointsStillInTheAir)
{
    Choices().SetTurnsCount(3);
    Begin(GameMode::Glory);
    Rival().AddCurrency(nullptr, CurrencyType::Point, 10);
    PlayRound(2);
    // Turns count from 0 and the label from 1: after two rounds the current turn is 2, shown as 3
    // of 3, and the human still gets to play it.
    EXPECT_EQ(Screens->TurnLabel, "3/3");
    ASSERT_TRUE(Turns().IsHumanStepOpen());

    Screens->HoldsCoinsInFlight = true;
    // 11 against the rival's 10 wins by one point, and only if points whose coins are still on
    // their way are counted.
    Human().AddCurrency(&City("home").Object(), CurrencyType::Point, 11);
    PlayRound();
    ExpectEnd("SID_WIN_GLORY");
}

TEST_F(EndOfGame, AGloryGameSavedPastItsLimitIsKeptAsideAndNotPlayed)
{
    Begin(GameMode::Glory);
    PlayRound(3);
    // Lowered after three rounds, so the game stands at turn 3, the fourth when counted from 1,
    // with a limit of two. Continue() has to refuse it and set the save aside.
    Choices().SetTurnsCount(2);
    EXPECT_FALSE(Continue());
    EXPECT_TRUE(std::filesystem::exists(SaveFile().string() + ".corrupt"));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("its turn 4 comes after the last")));
}

TEST_F(EndOfGame, AGameThatEndsWhileItIsBeingSavedLeavesNoSave)
{
    Begin(GameMode::Domination);
    Turns().Move();
    ASSERT_EQ(Turns().CurrentTurn(), 1);
    // Follows Move() without a Wait(), so the turn has risen but no frame has passed since.
    // ExpectEnd() then wants no save file, so a save under way must not be left behind.
    Capture("home", Rival());
    ExpectEnd("SID_LOSE_DOMITANION");
}

TEST(FinalRanking, TheWinAndThePlaceAreJudgedSeparately)
{
    const auto human = [](float points, bool isAlive = true) { return Standing{nullptr, points, true, isAlive}; };
    const auto rival = [](float points, bool isAlive = true) { return Standing{nullptr, points, false, isAlive}; };
    // In Glory a win takes a living human with more points than every rival, the fallen included;
    // in Domination it takes being the last alive, whatever the points. The place is 1 plus the
    // living rivals with at least the human's points, so 1 against 8 and 9 gives 3. The tutorial
    // map is the exception: first place even with 1 against 8.
    const struct {
        const char* Story;
        GameMode Mode;
        std::vector<Standing> Standings;
        bool Wins;
        int Place;
        MapType Map = MapType::Bay;
    } cases[] = {
        {"ahead", GameMode::Glory, {human(9), rival(8), rival(1)}, true, 1},
        {"second", GameMode::Glory, {human(5), rival(8), rival(1)}, false, 2},
        {"a tie goes to the rival", GameMode::Glory, {human(8), rival(8)}, false, 2},
        {"alone, but behind the fallen", GameMode::Glory, {human(1), rival(8, false)}, false, 1},
        {"fallen with the most points", GameMode::Glory, {rival(1), rival(2), human(9, false)}, false, 1},
        {"the last one standing", GameMode::Domination, {human(1), rival(8, false)}, true, 1},
        {"conquered", GameMode::Domination, {rival(8), rival(9), human(1, false)}, false, 3},
        {"the tutorial", GameMode::Domination, {rival(8), human(1, false)}, false, 1, MapType::Tutorial},
    };
    for (const auto& c : cases) {
        const FinalRanking ranking(c.Standings, c.Mode, c.Map);
        EXPECT_EQ(ranking.CheckPlayerWinState(), c.Wins) << c.Story;
        EXPECT_EQ(ranking.HumanPlace(), c.Place) << c.Story;
    }
}

} // namespace
