/*
 * Drives the turn loop with presses of Move() and frames of Wait(), and checks whose step starts
 * when. Begin() subscribes to the start of steps and logs each in Started as a culture and a turn,
 * such as "Greece 0". It does so after Start(), so Rome's opening step is not in the log, and an
 * empty Started means that the human's first step has not passed on yet. The turn rises after
 * NEUTRAL, the barbarians, which is why a full round ends with "Rome 1".
 */
#include "civilisations/fraction/Player.h"
#include "session/turns/TimeManager.h"
#include "support/TestGame.h"
#include "world/combat/FightManager.h"

using testing::ElementsAre;

namespace {

constexpr const char* FOUR_REALMS = R"(
    m  m        m  m     m  m  m         m  m  m  m          m  m  m  m          m
    m  m@:home  m  m     m  m  m@:rival  m  m  m  m@:rival2  m  m  m  m@:rival3  m
    m  m:a      m:b m?:ruins m  m  m     m  m  m  m          m  m  m  m          m
)";

class TurnLoop : public TestGame {
protected:
    void Begin(DrawnGame game = {})
    {
        // Replaces any cultures the caller gave, since the expected logs spell out these four in
        // this order.
        game.Cultures = {FractionType::Rome, FractionType::Greece, FractionType::Aztec, FractionType::Persia};
        Start(FOUR_REALMS, game);
        Turns().BeforePlayerStartStep.Subscribe(*this, [this](Player& player) {
            Started.push_back(fmt::format("{} {}", EnumName(player.Fraction().CultureType()), Turns().CurrentTurn()));
        });
    }

    std::vector<std::string> Started;
};

TEST_F(TurnLoop, EveryoneStepsOnceAndTheTurnRisesAfterTheBarbarians)
{
    Begin();
    EXPECT_EQ(Screens->TurnLabel, "1");
    PlayRound();
    EXPECT_THAT(Started, ElementsAre("Greece 0", "Aztec 0", "Persia 0", "NEUTRAL 0", "Rome 1"));
    EXPECT_EQ(Screens->TurnLabel, "2");
}

TEST_F(TurnLoop, NobodyLosesAStepWhenACivilisationFalls)
{
    Begin();
    // Greece falls behind the running step, and Persia in its own.
    Turns().BeforePlayerStartStep.Subscribe(*this, [this](Player& player) {
        if (player.Fraction().CultureType() == FractionType::Persia) {
            // Rome, Greece, Aztec, Persia and NEUTRAL take positions 0 to 4. With Greece and
            // Persia gone three are left, so a loop that simply went on from position 3 to 4 would
            // skip NEUTRAL.
            Human().PrivatizeCity(City("rival"), false, false, "", true);
            Human().PrivatizeCity(City("rival3"), false, false, "", true);
        }
    });
    PlayRound(2);
    EXPECT_THAT(Started, ElementsAre("Greece 0", "Aztec 0", "Persia 0", "NEUTRAL 0", "Rome 1", "Aztec 1", "NEUTRAL 1",
                                     "Rome 2"));
}

TEST_F(TurnLoop, OnlyThePlayerWhoseStepIsOpenCanEndIt)
{
    Begin();
    // A Move() on behalf of a player whose step is not running must change nothing, so the human's
    // step stays open.
    Turns().Move(Rival().Player());
    EXPECT_TRUE(Turns().IsHumanStepOpen());

    // Impatient presses come during every other step, and while the session is being saved.
    Turns().BeforePlayerStartStep.Subscribe(*this, [](Player& player) {
        if (!player.IsPlayer())
            Turns().Move();
    });
    Turns().Move();
    Turns().Move();
    Wait(2);
    EXPECT_THAT(Started, ElementsAre("Greece 0", "Aztec 0", "Persia 0", "NEUTRAL 0", "Rome 1"));
    EXPECT_TRUE(Turns().IsHumanStepOpen());
}

TEST_F(TurnLoop, EndingTheStepWaitsForAFight)
{
    Begin();
    Unit& attacker = Place(UnitType::Warrior, "a", Human());
    Place(UnitType::Guard, "b", Rival());
    bool endedInFight = false;
    // The |= keeps a true from any step that ended during the fight, so a later step without one
    // cannot hide it.
    Turns().PlayerEndStep.Subscribe(*this, [&] { endedInFight |= Get<FightManager>().HasFight(); });

    ASSERT_TRUE(attacker.SetDestionation(Hex("b")));
    Turns().Move();
    // A second press while the fight holds up the first must not be saved up for later: after the
    // wait the turn is 1, not 2.
    Turns().Move();
    EXPECT_THAT(Started, testing::IsEmpty());
    Wait(5);
    EXPECT_FALSE(endedInFight);
    EXPECT_EQ(Turns().CurrentTurn(), 1);
}

TEST_F(TurnLoop, EndingTheStepWaitsForAWalkAndTheRuinsAtItsEnd)
{
    Begin();
    ASSERT_TRUE(Place(UnitType::Warrior, "b", Human()).SetDestionation(Hex("ruins")));
    Turns().Move();
    Wait(5);
    ASSERT_TRUE(Screens->Event);
    EXPECT_THAT(Started, testing::IsEmpty());

    // The exchange empties Screens->Event before Cancel() runs, so the answered event does not
    // stay there. Until this answer the open event holds the step, even though the walk is over.
    std::exchange(Screens->Event, std::nullopt)->Cancel();
    Wait(1);
    EXPECT_EQ(Turns().CurrentTurn(), 1);
}

TEST_F(TurnLoop, UnpaidUpkeepWarnsOnceAndKeepsTheStepOpen)
{
    Begin();
    Place(UnitType::Warrior, "a", Human()).SetMaintenance(1000);
    Turns().Move();
    Wait(1);
    EXPECT_EQ(Screens->MaintenanceWarnings, 1);
    EXPECT_EQ(Turns().CurrentTurn(), 0);

    // The upkeep is still unpaid, but the warning has been given, so this second press goes
    // through without another.
    Turns().Move();
    Wait(1);
    EXPECT_EQ(Screens->MaintenanceWarnings, 1);
    EXPECT_EQ(Turns().CurrentTurn(), 1);
}

TEST_F(TurnLoop, TheHumansNextStepNeverOpensInsideThePressThatEndedTheLast)
{
    // The button raises the speed after its Move, and relies on the next step's start to lower it again.
    Begin();
    Turns().Move();
    // Checked with no Wait() after the press: the step may open on a later frame, just not within
    // Move() itself.
    EXPECT_FALSE(Turns().IsHumanStepOpen());
}

TEST_F(TurnLoop, AStepCanBeStartedOverWithoutPassingTheTurn)
{
    Begin();
    Turns().MoveAgain();
    Wait(1);
    // The same turn number, and no other civilisation in the log: the human's step began again in
    // place.
    EXPECT_THAT(Started, ElementsAre("Rome 0"));
    EXPECT_TRUE(Turns().IsHumanStepOpen());
}

TEST_F(TurnLoop, TheSpeedRampsAndComesBackFromAPause)
{
    *Settings().TimeSettings = {.NormalTimeScale = 1, .UpTimeScale = 3, .ChangeTimeScaleSpeed = 6};
    Begin();
    auto& time = Get<TimeManager>();
    time.SetUpSpeed();
    Step();
    // One frame of 1/60 second at 6 per second adds 0.1 to the normal 1, giving 1.1.
    EXPECT_FLOAT_EQ(Time::Scale(), 1 + 6 * FRAME);

    time.Pause();
    Wait(1);
    EXPECT_EQ(Time::Scale(), 0);
    time.Play();
    Wait(1);
    // Play() returns to the raised speed, not to the normal 1. Even from 0 the climb to 3 takes
    // half a second at 6 per second, so one second is enough, and the exact 3 shows that the ramp
    // stops at its limit.
    EXPECT_EQ(Time::Scale(), 3);
}

} // namespace
