/*
 * Plays out a realm's money: city incomes, army upkeep, spending, coins still in flight and the
 * bonuses of cultures. The amounts are small, so the gold left over can be worked out by hand.
 * Settings and assets are changed before Start, and the checks then read gold, health and
 * warnings.
 */
#include "civilisations/cultures/CultureFeatures.h"
#include "civilisations/fraction/ArmyMaintenance.h"
#include "civilisations/fraction/FractionIncome.h"
#include "civilisations/fraction/Player.h"
#include "session/save/SerializableCivilization.h"
#include "session/turns/MaintenanceRewardSettings.h"
#include "support/RealmTest.h"

using Economy = RealmTest;

TEST_F(Economy, UpkeepComesOutOfCityIncomesThenOutOfGold)
{
    Start(THREE_CITIES);
    Capture(Human(), "town");
    Unit& unit = Place(UnitType::Warrior, "east", Human());

    // In the first row the cities earn 4 + 4 and the upkeep takes 5, leaving 3. In the fifth,
    // home's -0.5 turns its 4 into a loss of 2, so 5 is owed; town covers 4 and the gold drops by
    // 1 to 9.
    const struct {
        int Turn;
        float Gold, Upkeep, HomeFactor, GoldAfter;
    } cases[] = {
        {1, 0, 5, 1, 3},      // the first city pays nothing, the second what is left
        {1, 20, 10, 1, 18},   // the rest comes out of the gold
        {1, 1, 10, 1, 0},     // a shortfall stops at zero
        {1, 0, 0, 1.4F, 9},   // 5.6 is cut to 5
        {1, 10, 3, -0.5F, 9}, // a loss adds to the upkeep
        {0, 20, 3, 1, 17},    // nothing is earned on the first turn
    };
    for (const auto& c : cases) {
        SetGold(c.Gold);
        unit.SetMaintenance(c.Upkeep);
        City("home").SetIncomeMultiplier(c.HomeFactor);
        Human().FractionIncome().Accrue(c.Turn);
        EXPECT_FLOAT_EQ(Gold(), c.GoldAfter);
        EXPECT_EQ(City("home").Income(), 4);
    }
}

TEST_F(Economy, AnUnpaidArmySuffersAfterOneWarning)
{
    Settings().MaintenanceRewardSettings->DamageOnCancel = 3;
    Start(THREE_CITIES);
    Unit& weak = Place(UnitType::Warrior, "west", Human());
    Unit& strong = Place(UnitType::Warrior, "east", Human());
    const int health = Health(strong);
    // ApplyHealth adds its argument, so this leaves 1 health, less than the damage of 3. The
    // health read from strong fits here because both are fresh warriors.
    weak.ApplyHealth(1 - health);
    weak.SetMaintenance(0);

    strong.SetMaintenance(4);
    EXPECT_TRUE(Human().Player().CanEndStep()) << "breaking even is enough";

    // Half a coin above the income of 4 is enough to fall short. The damage strikes the unit
    // without upkeep as well, so weak dies and strong loses 3.
    strong.SetMaintenance(4.5F);
    PlayRound();
    EXPECT_EQ(Screens->MaintenanceWarnings, 1);
    EXPECT_THAT(Human().Army(), testing::ElementsAre(&strong));
    EXPECT_EQ(Health(strong), health - 3);
}

TEST_F(Economy, OnlyTheHumansSpendingIsRounded)
{
    Start(THREE_CITIES, {.Gold = 10});
    const float rivalGold = Gold(Rival());
    // The human's 7.75 becomes 7.8, one decimal, while the rival keeps the exact sum.
    Human().AddCurrency(nullptr, CurrencyType::Gold, -2.25F);
    Rival().AddCurrency(nullptr, CurrencyType::Gold, -2.25F);
    EXPECT_FLOAT_EQ(Gold(), 7.8F);
    EXPECT_FLOAT_EQ(Gold(Rival()), rivalGold - 2.25F);
}

TEST_F(Economy, CoinsInTheAirCannotBeSpentButAreSaved)
{
    Start(THREE_CITIES, {.Gold = 1});
    Screens->HoldsCoinsInFlight = true;
    // The 6 coins stay in the air, so just the first 1 can be spent, but a save made now must
    // count 1 + 6.
    Human().AddCurrency(&City("home").Object(), CurrencyType::Gold, 6);
    EXPECT_FALSE(Human().CheckEnoughCurrency(CurrencyType::Gold, 2));
    EXPECT_EQ(Human().Serialize().GoldCount, 7);

    Screens->CoinsInFlight.at(0).Land(CurrencyType::Gold, 6);
    EXPECT_EQ(Gold(), 7);
}

TEST_F(Economy, EachCultureChangesItsOwnFigures)
{
    const HexUpgrades farms{&Entry(Action::Farm)};
    // One lambda suits features with different fields: a bonus is set where the type declares it
    // and skipped at compile time elsewhere.
    const auto favour = [&](auto& feature, HexUpgrades& listed) {
        listed = farms;
        if constexpr (requires { feature.ExtraIncome; })
            feature.ExtraIncome = 2;
        if constexpr (requires { feature.ExtraPopulation; })
            feature.ExtraPopulation = 0.7F;
    };
    auto& rome = Asset<RomeFeature>("features/Rome");
    auto& greece = Asset<GreeceFeature>("features/Greece");
    auto& germany = Asset<GermanyFeatures>("features/Germany");
    auto& india = Asset<IndiaFeatures>("features/Indian");
    favour(rome, rome.Upgrades);
    favour(greece, greece.Upgrades);
    favour(germany, germany.Upgradable);
    favour(india, india.Upgrades);
    Asset<AztecFeature>("features/Aztec").OnePopulationIncomeMultiplier = 0.25F;
    Asset<ChinaFeature>("features/China")._citiesSettings = Settings().CitiesSettings;
    Asset<JapanFeature>("features/Japan")._citiesSettings = Settings().CitiesSettings;

    // Without a bonus the figures are 5, 2, 1 and 10. Aztec adds 0.25 for each of 2 population,
    // giving 5.5. The features are tuned for the whole loop, so a bonus leaking into another
    // culture's row would show.
    const struct {
        FractionType Culture;
        float Income, Population, Upkeep, Spent;
    } cases[] = {
        {FractionType::Rome, 7, 2, 1, 10},       {FractionType::Greece, 5, 2.7F, 1, 10},
        {FractionType::Germany, 7, 2.7F, 1, 10}, {FractionType::Indian, 7, 2.7F, 1, 10},
        {FractionType::Aztec, 5.5F, 2, 1, 10},   {FractionType::Japan, 5, 2, 0, 10},
        {FractionType::China, 5, 2, 1, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumName(c.Culture));
        Start(THREE_CITIES, {.Cultures = {c.Culture, FractionType::Norway}, .Gold = 10});
        Place(UnitType::Warrior, "home", Human()).SetMaintenance(1);
        Slot("east").ApplyAction(Action::Farm);
        Slot("west").ApplyAction(Action::Library);
        EXPECT_FLOAT_EQ(City("home").Income(), c.Income);
        EXPECT_FLOAT_EQ(City("home").Population(), c.Population);
        EXPECT_EQ(Human().ArmyMaintenance().GetMaintenance(), c.Upkeep);
        EXPECT_EQ(10 - Gold(), c.Spent);
    }
}
