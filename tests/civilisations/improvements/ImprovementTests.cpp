/*
 * Checks what can be built on a hex, what it costs and what is left after removal or looting.
 * GetAvailableActionsForBuild gives the offers, ApplyAction carries one out, and gold, points,
 * city limits and panels show the effects. A farm costs 5 here, so 20 gold drops to 15.
 */
#include "civilisations/improvements/LootImprovmentTool.h"
#include "support/RealmTest.h"

using testing::ElementsAre;
using testing::Pair;

class Improvements : public RealmTest {
protected:
    ImprovmentModifier::Actions OffersOn(const std::string& mark)
    {
        return Slot(mark).GetAvailableActionsForBuild(Human());
    }
    std::vector<std::pair<Action, bool>> Listed(const std::string& mark)
    {
        // The offers come back by value, so they are kept in a local; begin and end taken from two
        // calls would belong to different objects.
        const ImprovmentModifier::Actions actions = OffersOn(mark);
        return {actions.begin(), actions.end()};
    }
};

TEST_F(Improvements, AHexOffersWhatItsResourceOrItsBuildingAllows)
{
    Start("mt:wood m@:home mo:stone m m m@:rival", {.Technologies = {TechnologyType::Mining}});
    EXPECT_TRUE(OffersOn("home").IsEmpty());
    // Being listed and being allowed are separate: with Mining known, the wood's two actions are
    // listed but marked false.
    EXPECT_THAT(Listed("wood"), ElementsAre(Pair(Action::Lamber, false), Pair(Action::ClearResource, false)));
    EXPECT_THAT(Listed("stone"), ElementsAre(Pair(Action::Mine, true)));

    Slot("stone").ApplyAction(Action::Mine);
    EXPECT_THAT(Listed("stone"), ElementsAre(Pair(Action::Remove, true), Pair(Action::Mine2, false)));
    LootImprovmentTool::Loot(Slot("stone"));
    EXPECT_THAT(Listed("stone"), ElementsAre(Pair(Action::Mine, true)));

    Slot("wood").ApplyAction(Action::ClearResource);
    EXPECT_TRUE(OffersOn("wood")[Action::Farm]) << "cleared land is built on by its terrain";
}

TEST_F(Improvements, AreChargedAndCountedButRemovalIsNeither)
{
    Start(THREE_CITIES, {.Gold = 20});
    const CityInteractions& limits = City("home").CityInteractions();
    Slot("east").ApplyAction(Action::Farm);
    EXPECT_EQ(Gold(), 15);
    EXPECT_EQ(Human().PointsCount(), 1);
    EXPECT_TRUE(limits.OutOfLimits());

    PlayRound();
    // The round gives the city its build back but also brings income, so the gold is set
    // afterwards to make the 20 checked below exact.
    SetGold(20);
    Slot("east").ApplyAction(Action::Remove);
    Slot("farEast").ApplyAction(Action::Farm);
    EXPECT_EQ(BuildingOn("east"), Action::None);
    EXPECT_EQ(BuildingOn("farEast"), Action::None) << "nobody owns that hex";
    EXPECT_EQ(Gold(), 20);
    EXPECT_FALSE(limits.OutOfLimits());
}

TEST_F(Improvements, AFreeBuildIsNotSpentOnAWonder)
{
    Start(THREE_CITIES, {.Gold = 20});
    Human().FreeInfo().NextBuildingIsFree = true;
    // The wonder is charged 5 and leaves the free build in place, which the farm then uses up.
    Slot("west").ApplyAction(Action::Colossus);
    EXPECT_EQ(Gold(), 15);
    Slot("east").ApplyAction(Action::Farm);
    EXPECT_EQ(Gold(), 15);
    EXPECT_FALSE(Human().FreeInfo().NextBuildingIsFree);
}

TEST_F(Improvements, ACityHasOneDockWhichOpensItsOwnPanel)
{
    Start(".:bay m@:home .:cove m .+Dock:stray m m m@:rival");
    Slot("bay").OnSelected();
    Slot("bay").ApplyAction(Action::Dock);
    EXPECT_EQ(Screens->DockPanel, &City("home"));
    EXPECT_EQ(Screens->UpgradablePanel, nullptr);
    EXPECT_FALSE(OffersOn("cove").ContainsKey(Action::Dock));

    // The dock is looted while its slot is still selected, so the panel has to end up closed
    // although its building is gone before the unselecting.
    LootImprovmentTool::Loot(Slot("bay"));
    Slot("bay").OnUnselected();
    EXPECT_EQ(Screens->DockPanel, nullptr);
    EXPECT_TRUE(OffersOn("cove").ContainsKey(Action::Dock));

    Slot("stray").OnSelected();
    EXPECT_EQ(Screens->DockPanel, nullptr);
    EXPECT_EQ(Screens->UpgradablePanel, nullptr);
}
