/*
 * Puts statuses such as plague, fire and hunger on the human and follows them through rounds,
 * captures and a save. Add prepares the data and hands it to FractionStatuses; the effects are
 * then read from gold, health, hex effects, side notices and build limits.
 */
#include "civilisations/statuses/FractionStatuses.h"
#include "civilisations/statuses/StatusKinds.h"
#include "support/RealmTest.h"

using testing::IsEmpty;

class Statuses : public RealmTest {
protected:
    static void Add(FractionStatusType type, int turns, const CityModifier* target = nullptr)
    {
        // The status itself supplies the data, and just the duration and the target are set here,
        // so a test need not fill in the other fields.
        FractionStatusData data = Human().Statuses().GetStatus(type).GetNewData(Human());
        data.RemainingTurns = turns;
        if (target)
            data.TargetHexes.Add(target->HexID(), &target->HexDestination());
        Human().Statuses().AddStatus(data);
    }
    int BuildsIn(const std::string& mark) { return City(mark).CityInteractions().MaxBuildingLimit(); }
};

TEST_F(Statuses, TickAtEachStepStartAndEndTogether)
{
    auto& ruler = Asset<GreatRulerStatus>("statuses/GreatRuler");
    ruler.ExtraIncome = 10;
    ruler.Duration = 2;
    Start(THREE_CITIES);
    Add(FractionStatusType::GreatRuler, 2);
    Add(FractionStatusType::Plague, 2);
    EXPECT_TRUE(Shows("home", HexEffectType::Plague));

    PlayRound();
    EXPECT_EQ(Gold(), 10) << "the ruler pays and the city does not";
    EXPECT_TRUE(std::ranges::any_of(Screens->SideNotices,
                                    [](const auto& notice) { return notice.second.BottomRightConent.Text == "1/2"; }));

    PlayRound();
    // Ten from the round before, ten more from the ruler and 4 from home: the plague has ended
    // before incomes are paid, while the ruler still pays in his last step.
    EXPECT_EQ(Gold(), 24);
    EXPECT_TRUE(Human().Statuses().Statuses().IsEmpty());
    EXPECT_THAT(Screens->SideNotices, IsEmpty());
    EXPECT_FALSE(Shows("home", HexEffectType::Plague));
}

TEST_F(Statuses, HungerReachesEveryUnitThoughTheFirstDies)
{
    Asset<StarvationStatus>("statuses/Starvation").DamagePerTurn = 2;
    Start(THREE_CITIES);
    // Weak is placed first and has 1 health against a damage of 2, so it is lost while strong is
    // still to be hurt.
    Unit& weak = Place(UnitType::Warrior, "west", Human());
    const Unit& strong = Place(UnitType::Warrior, "east", Human());
    const int health = Health(strong);
    weak.ApplyHealth(1 - health);
    Add(FractionStatusType::Starvation, 3);
    PlayRound();
    EXPECT_FALSE(Hex("west").IsOccupated());
    EXPECT_EQ(Health(strong), health - 2);
}

TEST_F(Statuses, ASecondFirePutsOutTheFirst)
{
    Start(THREE_CITIES);
    Capture(Human(), "town");
    Add(FractionStatusType::Fire, 5, &City("home"));
    PlayRound();
    EXPECT_EQ(BuildsIn("home"), 0);
    EXPECT_EQ(BuildsIn("town"), 1);

    // Fire holds one target at a time: the new one gives home its build back and leaves a single
    // notice.
    Add(FractionStatusType::Fire, 5, &City("town"));
    EXPECT_EQ(BuildsIn("home"), 1);
    EXPECT_FALSE(Shows("home", HexEffectType::Fire));
    EXPECT_EQ(Screens->SideNotices.size(), 1);

    WriteSave(SessionData::OfSession());
    ASSERT_TRUE(Continue());
    EXPECT_TRUE(Shows("town", HexEffectType::Fire));
    EXPECT_EQ(BuildsIn("town"), 0);
}

TEST_F(Statuses, LeaveACityThatIsLost)
{
    Start(THREE_CITIES);
    Add(FractionStatusType::Plague, 5);
    Capture(Human(), "town");
    EXPECT_TRUE(Shows("town", HexEffectType::Plague));
    Add(FractionStatusType::Fire, 5, &City("town"));
    // Adding the plague again places it behind the fire, so the fire's removal happens with a
    // status still to be told.
    Add(FractionStatusType::Plague, 5);

    // The fire removes itself while the statuses are being told, ahead of the plague.
    Capture(Rival(), "town");
    EXPECT_FALSE(Human().Statuses().HasStatus(FractionStatusType::Fire));
    EXPECT_FALSE(Shows("town", HexEffectType::Fire));
    EXPECT_FALSE(Shows("town", HexEffectType::Plague));
    EXPECT_EQ(City("town").Income(), 4);
    EXPECT_EQ(City("home").Income(), 0);
}
