/*
 * Plays the technology screen through its buttons, drags, wheel and pinch, then checks what it
 * shows against what the human player has learnt and paid. The fixture starts a small drawn game
 * with a home city and a rival one, and a test sets the gold, opens a card and presses a button in
 * it. Cards open either by a press on a node or straight through the panel. Results are read back
 * from the player's progress and gold, so a button that only looks right does not pass.
 */
#include "app/DeveloperMode.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/technology/PlayerTechnologyTree.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "civilisations/technology/TechnologyElement.h"
#include "framework/text/StringUtility.h"
#include "interface/technology/TechnologiesPanel.h"
#include "support/GameplayTest.h"
#include "world/units/UnitSettings.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TechnologyScreen : public GameplayTest {
protected:
    static constexpr Vec2 MIDDLE{180, 320};

    TechnologyScreen() { Start("m@:home m m m m m m@:rival"); }

    static TechnologiesPanel& Screen() { return Get<TechnologiesPanel>(); }
    static bool Knows(TechnologyType type) { return Human().Progress().HasLearnt(type); }

    // Taken from the tree at run time, so that the tests hold when a price is changed.
    static float PriceOf(TechnologyType type)
    {
        return static_cast<float>(Get<PlayerTechnologyTree>().GetElementByType(type).GetPrice());
    }

    // Needs no press of "technologies" first, and is also called while another card is open. The
    // wait lets the card appear before a test looks at it.
    void OpenCard(TechnologyType type)
    {
        Screen().ShowAtElement(type);
        Driver().Wait(MOMENT);
    }

    // The names come in the order of VisibleItems, on which the ElementsAre checks depend.
    std::vector<std::string> Openings()
    {
        std::vector<std::string> names;
        for (QQuickItem* item : Driver().VisibleItems()) {
            // The cast is unchecked, so this object name must belong to labels alone.
            if (item->objectName() == "techPrintName")
                names.push_back(static_cast<Label*>(item)->Text());
        }
        return names;
    }
};

} // namespace

TEST_F(TechnologyScreen, OneTechnologyIsLearntEachTurn)
{
    SetGold(100);
    Press("technologies");
    Press("technologyMining");
    Press("learn");
    EXPECT_TRUE(Knows(TechnologyType::Mining));
    EXPECT_EQ(Gold(), 100 - PriceOf(TechnologyType::Mining));
    EXPECT_FALSE(Shows("technologyCard"));
    // The number stands in colour markup, so the match is on its tail: 1 learnt out of 1 allowed.
    EXPECT_THAT(TextOf("technologyHeader"), HasSubstr(">1</color>/1"));
    EXPECT_THAT(TextOf("technologyLimit"), HasSubstr(">1</color>/1"));

    Press("technologyForestry");
    EXPECT_TRUE(Shows("technologyLimitReached"));
    EXPECT_FALSE(Shows("learn"));

    // The Forestry card is still open, and the new turn must bring its button back without another
    // press on the node.
    PlayRound();
    Press("learn");
    EXPECT_TRUE(Knows(TechnologyType::Forestry));

    Press("closeTechnologies");
    Press("pause");
    EXPECT_TRUE(Shows("pausePanel"));
}

TEST_F(TechnologyScreen, ACardSaysWhereItsTechnologyStands)
{
    const std::pair<TechnologyType, const char*> cases[] = {
        {TechnologyType::Agriculture, "technologyLearnt"}, // the root was never available
        {TechnologyType::Mining, "learn"},
        {TechnologyType::Chivalry, "technologyLocked"},
    };
    for (const auto& [type, shown] : cases) {
        OpenCard(type);
        // Each card is checked for all three names, so it has to show its own and neither of the
        // others.
        for (const auto& [other, name] : cases)
            EXPECT_EQ(Shows(name), other == type) << shown << ": " << name;
    }
}

TEST_F(TechnologyScreen, AnOpenCardFollowsTheGold)
{
    const float price = PriceOf(TechnologyType::Mining);
    SetGold(price);
    OpenCard(TechnologyType::Mining);
    // The gold drops under an open card. One coin short is enough to refuse, and exactly the price
    // is enough to buy, which leaves 0.
    SetGold(price - 1);
    Press("learn");
    EXPECT_FALSE(Knows(TechnologyType::Mining));

    SetGold(price);
    Press("learn");
    EXPECT_TRUE(Knows(TechnologyType::Mining));
    EXPECT_EQ(Gold(), 0);
}

TEST_F(TechnologyScreen, AGiftOrTheDevelopersButtonNeedsNoGold)
{
    SetGold(0);
    Human().FreeInfo().NextTechIsFree = true;
    OpenCard(TechnologyType::Mining);
    EXPECT_EQ(Button("learn").Caption(), "Free");
    EXPECT_FALSE(Shows("learnForFree"));
    Press("learn");
    EXPECT_TRUE(Knows(TechnologyType::Mining));

    DeveloperMode::SetActive(true);
    // Chivalry is locked when a game starts, as the test of the cards' states shows, yet this
    // button teaches it with no gold.
    OpenCard(TechnologyType::Chivalry);
    Press("learnForFree");
    EXPECT_TRUE(Knows(TechnologyType::Chivalry));
    EXPECT_EQ(Gold(), 0);
}

TEST_F(TechnologyScreen, ACardListsAtMostThreeThingsThatItOpens)
{
    const auto upgrade = [](const char* name) {
        return &Assets::Load<HexUpgrade>(std::string("improvements/") + name);
    };
    const FractionInfo& culture = Human().Culture();
    // A reference to the loaded asset itself, so the edits below reach the card without any file
    // being changed.
    auto& mining = Assets::Load<TechnologyInfo>("technologies/Mining");
    mining.Units = {culture.ReplaceUnit};
    mining.CellImprovments = {upgrade("PastureCows"), upgrade("PastureSheeps"), upgrade("Mine"), upgrade("Mill")};

    OpenCard(TechnologyType::Mining);
    // Five things are set and three are expected: the culture's unique unit stands in for the one
    // it replaces, the sheep pasture is passed over after the cows, and the mill comes too late.
    EXPECT_THAT(Openings(), ElementsAre(culture.UniqueUnit->NameLocale(), upgrade("PastureCows")->NameLocale(),
                                        upgrade("Mine")->NameLocale()));

    // A short list after a long one shows that no name stays behind from the card before.
    mining.Units.clear();
    mining.CellImprovments = {upgrade("Mill")};
    OpenCard(TechnologyType::Mining);
    EXPECT_THAT(Openings(), ElementsAre(upgrade("Mill")->NameLocale()));
}

TEST_F(TechnologyScreen, DraggingOverTheNodesTurnsToTheNextEpoch)
{
    Press("technologies");
    for (const auto device : {GameDriver::Device::Finger, GameDriver::Device::Mouse}) {
        Driver().Pointer = device;
        // The finger drags from x 330 to 30 and the mouse from 30 to 330, so the two turn the tree
        // in opposite directions.
        const float side = device == GameDriver::Device::Finger ? 150 : -150;
        const std::string before = TextOf("epochName");
        for (int i = 0; i < 4; ++i)
            Driver().Drag(MIDDLE + Vec2{side, 0}, MIDDLE - Vec2{side, 0});
        Driver().Wait(2);
        EXPECT_NE(TextOf("epochName"), before);
        EXPECT_FALSE(Shows("technologyCard"));
    }
    EXPECT_EQ(TextOf("epochName"), "Antiquity");
}

TEST_F(TechnologyScreen, TheTreeZoomsWithinLimitsAndTheMapDoesNot)
{
    Press("technologies");
    TechTreeView& tree = Screen().Tree();
    tree.ScrollTo(TechnologyType::Philosophy);
    const float focus = tree.Focus().x;
    const float mapZoom = Get<CameraContolller>().FovPercent();

    Driver().TurnWheel(MIDDLE, 100);
    const float largest = tree.Zoom();
    // A hundred steps reach the limit, so one more must change nothing.
    Driver().TurnWheel(MIDDLE, 1);
    EXPECT_GT(largest, 1);
    EXPECT_EQ(tree.Zoom(), largest);
    EXPECT_NEAR(tree.Focus().x, focus, 1);

    Driver().Pinch(MIDDLE, 200, 100);
    Driver().Wait(1);
    EXPECT_LT(tree.Zoom(), largest);
    EXPECT_FALSE(Shows("technologyCard"));
    EXPECT_EQ(Get<CameraContolller>().FovPercent(), mapZoom);
}
