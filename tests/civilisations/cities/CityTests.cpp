/*
 * Checks cities on drawn maps: their growth and borders, their names, hiring, capture, the fall of
 * a civilisation, the razing of a camp and the search for a target city. The tests play no rounds.
 * They change the state directly, through Capture, ApplyAction on a slot or OnUnitEnter on a hex,
 * and then read owners, names, gold and notices by the marks in the drawing.
 */
#include "civilisations/ai/BarbariansSettings.h"
#include "civilisations/cities/CitiesManager.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/improvements/LootImprovmentTool.h"
#include "session/turns/PlayersManager.h"
#include "support/RealmTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

class Cities : public RealmTest {
protected:
    /// A drawn camp is hidden from the computer players.
    void ExposeCamp()
    {
        // The flag changes before the manager is told, so that the manager finds the camp visible.
        City("camp").SetIsVisialbe(true);
        Get<CitiesManager>().ChangeCityState(City("camp"));
    }
};

TEST(CityLevels, AThresholdMustBeExceeded)
{
    // A population of exactly 5 stays at level 0 and 5.5 reaches level 1. Level 0 is also the
    // floor, for a population of 0 exceeds no threshold, and 100 stops at the last level, 2.
    const CitiesSettings tables{.CityLevels = {{.Population = 0}, {.Population = 5}, {.Population = 10}}};
    for (const auto& [population, level] : {std::pair{0.0F, 0}, {5, 0}, {5.5F, 1}, {10, 1}, {100, 2}})
        EXPECT_EQ(tables.GetTargetLevel(population), level) << population;
}

TEST_F(Cities, GrowWithTheirPopulationAndShrinkWhenLooted)
{
    Start(THREE_CITIES);
    // One farm does not lift the city to the next level, so its border stays where it was. The
    // second farm does, and farEast joins the city.
    Slot("west").ApplyAction(Action::Farm);
    EXPECT_EQ(OwnerOf("farEast"), nullptr);

    Slot("east").ApplyAction(Action::Farm);
    EXPECT_EQ(City("home").TargetLevel(), 1);
    EXPECT_EQ(City("home").Income(), 6);
    EXPECT_EQ(OwnerOf("farEast"), &Human());

    // Looting undoes the growth: the income falls from 6 to 5, and the border draws back from
    // farEast.
    LootImprovmentTool::Loot(Slot("east"));
    EXPECT_EQ(BuildingOn("east"), Action::DestroyedGround);
    EXPECT_EQ(City("home").Income(), 5);
    EXPECT_EQ(OwnerOf("farEast"), nullptr);
}

TEST_F(Cities, BordersStopAtForeignLandAndCrossThatOfASisterCity)
{
    // Level 1 gets six cells, enough for the border to reach the rival's land on one side and pass
    // the town on the other.
    Settings().CitiesSettings->CityLevels[1].Cells = 6;
    Start("m@:rival m m m:border m@:home m:east m m:townWest m#:town m m:beyond");
    // The town becomes a sister city of home, so home's border may cross its land.
    Capture(Human(), "town");
    Slot("border").ApplyAction(Action::Farm);
    Slot("east").ApplyAction(Action::Farm);

    const auto cityOf = [this](const char* mark) { return Hex(mark).ModifiableHex().FractionHexModifier().City(); };
    // To the west home gains column 2, counted from 0, and stops at column 1, which the rival
    // holds. To the east it passes over the town's land without taking it and goes on at beyond.
    EXPECT_EQ(cityOf("2-0"), &City("home"));
    EXPECT_EQ(cityOf("1-0"), &City("rival"));
    EXPECT_EQ(cityOf("townWest"), &City("town"));
    EXPECT_EQ(cityOf("beyond"), &City("home"));
}

TEST_F(Cities, AFreeCityIsRenamedByItsCaptorAndARivalsIsNot)
{
    // With no names left in the list, new cities of Rome get numbered names.
    Asset<FractionInfo>("cultures/Rome").CityNames.clear();
    Start(THREE_CITIES);
    const std::string lastName = Human().GetNewCityName();
    Capture(Human(), "town");
    // The prefix SID_CITY_ has nine characters, so substr(9) leaves the number. After SID_CITY_3
    // the captured town would be SID_CITY_4.
    EXPECT_EQ(City("town").Name(), fmt::format("SID_CITY_{}", std::stoi(lastName.substr(9)) + 1));
    // The town was the only free city on the map.
    EXPECT_FALSE(Get<CitiesManager>().HasNeutralCities());

    const std::string name = City("town").Name();
    ASSERT_TRUE(City("town").TryBuyUnit(UnitType::Warrior));
    const Unit& garrison = *Human().Army().at(0);
    Capture(Rival(), "town");
    EXPECT_EQ(City("town").Name(), name);
    EXPECT_EQ(OwnerOf("townWest"), &Rival());
    // The unit outlives the loss of its town, but it no longer belongs to any city, and the town's
    // new army starts empty.
    EXPECT_EQ(garrison.CityOwner(), nullptr);
    EXPECT_THAT(City("town").CityArmy().Army(), IsEmpty());
}

TEST_F(Cities, TheCapitalMovesUntilTheLastCityFalls)
{
    Start("m@:home m m m m@:rival m:post m m m#:town m m m m@:rival2",
          {.Cultures = {FractionType::Rome, FractionType::Greece, FractionType::Japan}});
    Fraction& greece = Rival();
    Capture(greece, "town");
    Place(UnitType::Warrior, "post", greece);
    // An open offer from Greece shows when its offers are withdrawn: not when the capital falls,
    // but when the last city does.
    Screens->Offer = DiplomacyOffer{.Civilization = &greece};

    Capture(Human(), "rival");
    EXPECT_EQ(greece.Capital(), &City("town"));
    EXPECT_TRUE(Screens->Offer);

    Capture(Human(), "town");
    EXPECT_THAT(Get<PlayersManager>().DefeetedFractions(), ElementsAre(&greece));
    // The warrior at post disappears together with its defeated civilisation.
    EXPECT_FALSE(Hex("post").IsOccupated());
    EXPECT_FALSE(Screens->Offer);
    // The third civilisation still stands, so the defeat of Greece does not stop the game.
    EXPECT_FALSE(Turns().IsStopped());
}

TEST_F(Cities, OnlyTheHumansConquestsAreAnnounced)
{
    Start("m@:home m m m m@:rival m m m#:town m m m#:gift m m m#:free m m m@:rival2",
          {.Cultures = {FractionType::Rome, FractionType::Greece, FractionType::Japan}});
    // Notices of a first meeting are left out, since they can arrive along with a conquest and are
    // not what is tested.
    const auto conquests = [this] {
        std::vector<std::string> news = Screens->Notices;
        std::erase_if(news, [](const std::string& notice) { return notice.starts_with("SID_YOU_HAVE_MET"); });
        return news;
    };
    // The town changes hands here, so when the human takes it later it counts as a rival's city
    // and not as a neutral one.
    Capture(Rival(2), "town");
    Human().PrivatizeCity(City("gift"), false, false, "SID_GIFT", true);
    EXPECT_THAT(conquests(), IsEmpty()) << "a rival's conquest, and a city that is handed over by name";

    Capture(Human(), "free");
    Capture(Human(), "town");
    Capture(Human(), "rival");
    // In order: the free city, the town taken from the third civilisation, and the only city of
    // Greece, whose fall also brings the notice of its defeat.
    EXPECT_THAT(conquests(), ElementsAre("SID_NOTIF_YOU_HAVE_CAPTURED_NEUTAL_CITY",
                                         "SID_NOTIF_YOU_HAVE_CAPTURED_CITY " + City("town").Name(),
                                         "SID_NOTIF_YOU_HAVE_CAPTURED_CITY " + City("rival").Name(),
                                         "SID_CULTURE_GREECE SID_HAS_BEEN_DEFEATED"));
}

TEST_F(Cities, HiringNeedsAnOpenLineAFreeHexAndRoomInTheArmy)
{
    Start(".:bay m@:home m m m m@:rival", {.Gold = 100});
    CityModifier& home = City("home");
    // No technology has opened the line of shooters yet. Ships are refused further down even with
    // Sailing learnt, because there is no dock.
    EXPECT_FALSE(home.TryBuyUnitOfProgression(UnitProgressionType::Shooters));
    Learn(TechnologyType::Sailing);
    EXPECT_FALSE(home.TryBuyUnitOfProgression(UnitProgressionType::Ships)) << "without a dock";
    // The two refusals have cost nothing.
    EXPECT_EQ(Gold(), 100);

    Slot("bay").ApplyAction(Action::Dock);
    EXPECT_TRUE(home.TryBuyUnitOfProgression(UnitProgressionType::Ships));
    EXPECT_TRUE(Hex("bay").IsOccupated());
    EXPECT_FALSE(home.TryBuyUnitOfProgression(UnitProgressionType::MeeleAttack)) << "the army is full";
    // A spawned unit is let in although the army is too full for a purchase. What stops the next
    // one is the warrior already standing in the centre.
    EXPECT_TRUE(home.TrySpawnUnit(UnitType::Warrior));
    EXPECT_FALSE(home.TrySpawnUnit(UnitType::Warrior)) << "the centre is taken";
    // Only the ship was bought, so the spawned warrior is not counted.
    EXPECT_EQ(home.CityInteractions().PurchasedUnitsOnThisTurn(), 1);
}

TEST_F(Cities, ARazedCampPaysOnceAndLeavesNothingBehind)
{
    Settings().BarbariansSettings->LootReward = 30;
    Start("m@:home m m m:gate m!:camp m:out m m m@:rival");
    ExposeCamp();
    // The raider is put on a hex beside the camp, which leaves it free to enter the camp below.
    ASSERT_TRUE(City("camp").TrySpawnUnit(UnitType::Warrior, &Hex("out")));
    Unit& raider = *Hex("out").Occupant();
    // A camp's own unit may enter without razing it.
    Hex("camp").OnUnitEnter(raider);
    ASSERT_TRUE(Hex("camp").ModifiableHex().CityAttached());

    Unit& hero = Place(UnitType::Warrior, "gate", Human());
    Hex("camp").OnUnitEnter(hero);
    // The second entry finds no camp any more, so the gold stays at 30 and does not become 60.
    Hex("camp").OnUnitEnter(hero);
    EXPECT_EQ(Gold(), 30);
    EXPECT_FALSE(Hex("camp").ModifiableHex().CityAttached());
    EXPECT_EQ(OwnerOf("camp"), nullptr);
    // The raider remains after its camp is gone, but without a city to belong to.
    EXPECT_EQ(raider.CityOwner(), nullptr);
    EXPECT_THAT(Barbarians().Cities(), IsEmpty());
    EXPECT_FALSE(Get<CitiesManager>().HasNeutralCities());
}

TEST_F(Cities, TheSearchFindsTheNearestCityThatCanBeReachedAndStillStands)
{
    // The walled city is nearest to the scout, two hexes away, but the M between them bars the
    // way. The camp lies three hexes off on the other side and the town seven.
    Start("m@:home m m m m#:walled M m:scout m m m!:camp m m m m#:town m m m m@:rival");
    ExposeCamp();
    Unit& scout = Place(UnitType::Warrior, "scout", Rival());
    CitiesManager& cities = Get<CitiesManager>();
    // The search does not finish within the call that starts it, so the target is read only once
    // the search reports that it is done.
    const auto result = [&] {
        WaitUntil([&] { return cities.SearchIsCompleted(); });
        return cities.TargetCity();
    };

    cities.TrySetCityAsync(scout, true, false);
    EXPECT_EQ(result(), &City("camp"));

    cities.TrySetCityAsync(scout, true, false);
    // One step lets the search get under way before the camp is destroyed. The result must then be
    // the town, the nearest city still standing, and not the camp found a moment ago.
    Step();
    City("camp").DestroyCity();
    EXPECT_EQ(result(), &City("town"));
}
