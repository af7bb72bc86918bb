/*
 * Plays rounds on small drawn maps to check how computer civilisations raise their target, buy,
 * learn, fight and negotiate, and how barbarians spawn, march and loot. The fixtures hold
 * references into the game's settings, which a test changes before or between rounds. PlayRound
 * then lets the other sides act, and the test reads the state they leave. Marks such as :a in a
 * drawing name the hexes that a test places units on or looks up.
 */
#include "civilisations/ai/AIPlayer.h"
#include "civilisations/ai/AISettings.h"
#include "civilisations/ai/AITechnologyOrder.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/fraction/CurrencyType.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "support/TestGame.h"
#include "world/hexes/HexCreator.h"
#include "world/units/UnitsContainer.h"

namespace {

// The hexes a and b touch, so units placed on them can fight at once. The hex called gate touches
// the rival's capital.
constexpr const char* TWO_REALMS = R"(
    m  m        m  m  m    m    m  m         m
    m  m@:home  m  m  m:a  m:b  m:gate m@:rival  m
    m  m        m  m  m    m    m  m         m
)";

// The free city lies five steps beyond the rival, on the side away from home, while a and b still
// bring a human unit and a rival's unit face to face.
constexpr const char* WITH_A_FREE_CITY = R"(
    m  m        m  m  m    m    m  m         m  m  m  m  m
    m  m@:home  m  m  m:a  m:b  m  m@:rival  m  m  m  m  m#:free
    m  m        m  m  m    m    m  m         m  m  m  m  m
)";

/// A rival that buys nothing, learns nothing and offers nothing until a test says so.
class ComputerPlayer : public TestGame {
protected:
    ComputerPlayer()
    {
        // This replaces the whole record, so fields not named here fall back to their defaults and
        // a test sets the ones it needs.
        Tuning = {.AIType = AIType::Mid, .TargetPointsDomination = {{{0, 0}}}, .AFKUnitSpawnChance = 0};
        // The order is stored as a pointer, so entries that a test adds to Schedule later still
        // reach the rival.
        Settings().AITechnologyOrderContainer->Pressets[AIType::Mid].Pressets[MapType::Pangea].Orders = {&Schedule};
    }

    void Begin(std::string_view drawing, std::vector<TechnologyType> technologies = {})
    {
        Start(drawing, {.Rivals = AIType::Mid, .Technologies = std::move(technologies)});
    }

    static float Target() { return Rival().Player().AIPlayer()->TagetPointsCount(); }
    static DiplomacyStatus Relation() { return Get<DiplomacyManager>().GetDiplomacyStatus(Human(), Rival()); }

    // Refers to the game's own settings, so a change made between rounds counts from the next
    // round on.
    AITypeSettings& Tuning = Settings().AITypes->AITypes[AIType::Mid];
    AITechnologyOrder Schedule;
};

TEST_F(ComputerPlayer, ItsTargetRisesSteadilyAndLeapsOnceItIsOvertaken)
{
    // Equal ends leave nothing to chance: the target rises by 4 a round and stands at 8 after two.
    Tuning.ExtraPointsPerTrun = {4, 4};
    Tuning.TargetPointsDomination = {{{0, 1.5F}}};
    Begin(TWO_REALMS);
    PlayRound(2);
    EXPECT_EQ(Target(), 8);

    // The leap goes to 1.5 times these 101 points, which is 151.5 with the fraction dropped, and
    // takes the place of that round's 4. The next round adds 4 again and gives 155.
    Human().AddCurrency(nullptr, CurrencyType::Point, 101);
    PlayRound();
    EXPECT_EQ(Target(), 151);
    PlayRound();
    EXPECT_EQ(Target(), 155);
}

TEST_F(ComputerPlayer, BuysWithoutGoldButOnlyWhileBelowItsTarget)
{
    Begin(TWO_REALMS);
    PlayRound(2);
    // The target has not risen yet, so nothing has been bought and the gold is untouched.
    EXPECT_EQ(Rival().GetCurrencyCount(CurrencyType::Gold), 0);

    Tuning.ExtraPointsPerTrun = {1, 1};
    PlayRound();
    const float gold = Rival().GetCurrencyCount(CurrencyType::Gold);
    // Gold below zero shows that the purchase went ahead without the money for it.
    EXPECT_LT(gold, 0);
    // The target goes from 1 to 2 in the next round. With 2 points the rival already meets it, so
    // no purchase is due and the gold must not move.
    ASSERT_GE(Rival().PointsCount(), 2);
    PlayRound();
    EXPECT_EQ(Rival().GetCurrencyCount(CurrencyType::Gold), gold);
}

TEST_F(ComputerPlayer, EveryCityMakesOnePurchaseInEachPass)
{
    // So large a rise keeps the rival below its target, which leaves the number of passes as the
    // limit on its purchases.
    Tuning.ExtraPointsPerTrun = {1000, 1000};
    // Two passes with one purchase each make the 2 that is expected of every city below.
    Settings().AISettings->OneTurnCityProcessIterationsCount = 2;
    Begin("m@:home m m m m m@:rival m m m m m#:second m m m m m#:third m");
    Rival().PrivatizeCity(City("second"), false, false, "", true);
    Rival().PrivatizeCity(City("third"), false, false, "", true);
    // The rival gets the technology that opens the farm, so that its cities have a building to
    // choose.
    const HexUpgrade& farm = *Settings().CellImprovments->Upgrades[InteractionActionType::Farm];
    Rival().Progress().UnlockTechnology(*Settings().TechnologiesContainer->FindOpening(farm));
    PlayRound();

    ASSERT_EQ(Rival().CitiesCount(), 3);
    for (const CityModifier* city : Rival().Cities()) {
        const CityInteractions& purchases = city->CityInteractions();
        // A city may spend a pass on a building or on a unit, so the two counts are added.
        EXPECT_EQ(purchases.BuildingsOnThisTurn() + purchases.PurchasedUnitsOnThisTurn(), 2) << city->Name();
    }
}

TEST_F(ComputerPlayer, LearnsAtTheScheduledStep)
{
    // Steps count from 0: the first round passes without Steel, and the second, step 1, brings it.
    Schedule.TechnologiesTrun.Add(1, &Settings().TechnologiesContainer->GetTechnology(TechnologyType::Steel));
    Begin(TWO_REALMS);
    PlayRound();
    EXPECT_FALSE(Rival().Progress().HasLearnt(TechnologyType::Steel));
    PlayRound();
    EXPECT_TRUE(Rival().Progress().HasLearnt(TechnologyType::Steel));
}

TEST_F(ComputerPlayer, TakesTheFreeCitiesBeforeItPicksAFight)
{
    Begin(WITH_A_FREE_CITY);
    // The guard stands right beside the rival's warrior, so the rival could start a fight at any
    // time during the five rounds. The relation must stay neutral all the same.
    Place(UnitType::Guard, "a", Human());
    Place(UnitType::Warrior, "b", Rival());
    PlayRound(5);
    EXPECT_EQ(City("free").Owner(), &Rival());
    EXPECT_EQ(Relation(), DiplomacyStatus::Neutral);
}

TEST_F(ComputerPlayer, AttacksAnyNeighbourOnceNoFreeCityIsLeft)
{
    Begin(TWO_REALMS);
    // The same two units face each other as in the test before, but this map has no free city, so
    // one round is enough for war and a wounded guard.
    const Unit& guard = Place(UnitType::Guard, "a", Human());
    Place(UnitType::Warrior, "b", Rival());
    PlayRound();
    EXPECT_EQ(Relation(), DiplomacyStatus::War);
    EXPECT_LT(guard.GetUnitInfo().CurrentHealth, guard.GetUnitInfo().GetHP());
}

TEST_F(ComputerPlayer, OffersPeaceAndAnEmbassyOnceEach)
{
    // A chance of 100 keeps luck from holding an offer back.
    Tuning.DiplomacyChance = 100;
    Begin(TWO_REALMS, {TechnologyType::Diplomacy});
    // The rival has to count as known to the player, or it makes no offers, as the next test
    // shows.
    Rival().SetIsUnlockedForPlayer(true);
    std::vector<bool> offers;
    for (int turn = 0; turn < 15; ++turn) {
        PlayRound();
        // The offer is taken off the screen as it is read, so that the next round does not count
        // it again.
        if (const auto offer = std::exchange(Screens->Offer, std::nullopt)) {
            offers.push_back(offer->IsPeace);
            offer->ApplyAction();
        }
    }
    // Fifteen rounds bring one offer of peace and one of an embassy, in either order. Both were
    // accepted, and neither is repeated.
    EXPECT_THAT(offers, testing::UnorderedElementsAre(true, false));
    EXPECT_EQ(Relation(), DiplomacyStatus::Peece);
}

TEST_F(ComputerPlayer, OffersNothingToAStrangerOrAnEnemy)
{
    Tuning.DiplomacyChance = 100;
    Begin(TWO_REALMS, {TechnologyType::Diplomacy});
    // The first round is played as strangers. For the second the flag is set again and war
    // declared, so that only the war can hold an offer back.
    Rival().SetIsUnlockedForPlayer(false);
    PlayRound();
    Rival().SetIsUnlockedForPlayer(true);
    Get<DiplomacyManager>().DeclareAWar(Human(), Rival());
    PlayRound();
    EXPECT_FALSE(Screens->Offer);
}

TEST_F(ComputerPlayer, HandsTheTurnOnOnceWhenItsStepBreaks)
{
    Tuning.ExtraPointsPerTrun = {100, 100};
    Begin(TWO_REALMS);
    // The intruder makes the city hire a defender, whose settings are missing.
    Place(UnitType::Guard, "gate", Human());
    // Removed only after the start, so that the game is set up normally and the rival's step is
    // what breaks.
    Settings().UnitsContainer->Units.RemoveAtKey(UnitType::Warrior);
    PlayRound();
    // The extra time lets a second hand-over show itself. It would move the turn past 1 or close
    // the human's step.
    Wait(2);
    EXPECT_THAT(TakeFaults(), testing::SizeIs(1));
    EXPECT_EQ(Turns().CurrentTurn(), 1);
    EXPECT_TRUE(Turns().IsHumanStepOpen());
}

// The camp is drawn apart from both civilisations, behind a column of =. The hex a lies two steps
// from home, with the farm between them.
constexpr const char* WITH_A_CAMP = R"(
    m  m        m              m    m  m  m         m  =  m  m        m
    m  m@:home  m+Farm:farm    m:a  m  m  m@:rival  m  =  m  m!:camp  m
    m  m        m              m    m  m  m         m  =  m  m        m
)";

class Barbarian : public TestGame {
protected:
    BarbariansAITypeSettings& Tuning = Settings().AITypes->AITypesBarbarians[AIType::Light];
};

TEST_F(Barbarian, ACampSpawnsOnItsCooldownUpToItsLimit)
{
    // The first raider appears in round 1, two rounds of cooldown pass, and the second appears in
    // round 4. The limit of 2 then holds for the remaining rounds.
    Tuning = {.CooldownForUnitSpawn = {2, 2}, .MaxCityUnitsCount = 2};
    Start(WITH_A_CAMP);
    std::vector<size_t> raiders;
    for (int turn = 0; turn < 9; ++turn) {
        PlayRound();
        raiders.push_back(Barbarians().Army().size());
    }
    EXPECT_THAT(raiders, testing::ElementsAre(1, 1, 1, 2, 2, 2, 2, 2, 2));
}

TEST_F(Barbarian, ARaiderMarchesOnACityAndLeavesWithOneTurnsIncome)
{
    // The camp may keep no units of its own, so the army consists of the one raider that the test
    // places.
    Tuning.MaxCityUnitsCount = 0;
    Start(WITH_A_CAMP);
    Place(UnitType::Warrior, "a", Barbarians());
    PlayRound();
    // The raid takes two rounds: the raider enters the city in the first and is gone after the
    // second.
    ASSERT_TRUE(Hex("home").IsOccupated());
    const float gold = Human().GetCurrencyCount(CurrencyType::Gold);

    PlayRound();
    EXPECT_THAT(Barbarians().Army(), testing::IsEmpty());
    EXPECT_EQ(City("home").Owner(), &Human());
    EXPECT_THAT(Screens->Notices, testing::Contains("SID_THE_BARBARIANS_INVADED_CITY"));
    // The raider took this round's income, so the gold stands still. The next round pays as usual.
    EXPECT_EQ(Human().GetCurrencyCount(CurrencyType::Gold), gold);
    PlayRound();
    EXPECT_GT(Human().GetCurrencyCount(CurrencyType::Gold), gold);
}

TEST_F(Barbarian, ARaiderLootsWhatItStandsOn)
{
    Tuning.MaxCityUnitsCount = 0;
    Start(WITH_A_CAMP);
    // The raider starts on the farm itself, so it can loot without marching first.
    const Unit& raider = Place(UnitType::Warrior, "farm", Barbarians());
    PlayRound();
    EXPECT_EQ(Hex("farm").HexCreator().BuildingType(), InteractionActionType::DestroyedGround);
    // Looting takes up the round, so the raider is still on the same hex.
    EXPECT_EQ(&raider.OccupatedHex(), &Hex("farm"));
}

} // namespace
