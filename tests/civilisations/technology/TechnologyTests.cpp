/*
 * Learns technologies on a small tree that the fixture writes in place of the configured one.
 * TryBuy is used where price and turn limit matter, TryUnlock where just the result does. The
 * tests follow what a learnt technology opens, both further nodes and abilities, and the last one
 * works on the lines of the graph itself.
 */
#include "civilisations/technology/PlayerTechnologyTree.h"
#include "civilisations/technology/TechnologyElement.h"
#include "civilisations/technology/TechnologyTree.h"
#include "civilisations/technology/TreeConnection.h"
#include "civilisations/technology/TreeElement.h"
#include "support/RealmTest.h"

using testing::ElementsAre;
using enum TechnologyType;

class Technologies : public RealmTest {
protected:
    /// Two roots that both lead to Sailing, and beyond it Archery, which also needs Mining.
    Technologies()
    {
        // A culture's starting list would add to the roots, so it is emptied to leave Wheel and
        // Fishery as the technologies known at the start.
        Asset<FractionInfo>("cultures/Rome").StartTechnologies.clear();
        TechnologyTree& tree = *Settings().TechnologyTree;
        tree.Clear();
        tree.SetTechnology(Info(Wheel), {Info(Sailing), Info(Mining)}, {});
        tree.SetTechnology(Info(Fishery), {Info(Sailing)}, {});
        tree.SetTechnology(Info(Sailing), {Info(Archery)}, {});
        tree.SetTechnology(Info(Mining), {Info(Archery)}, {});
        tree.SetTechnology(Info(Archery), {}, {});

        auto& sailing = Asset<TechnologyInfo>("technologies/Sailing");
        // With one city Sailing costs 10, and each further city adds 3, so two cities pay 13.
        sailing.StartCost = 10;
        sailing.CityCostGrow = 3;
        sailing.Points = 7;
    }

    static const TechnologyInfo* Info(TechnologyType type)
    {
        return &Settings().TechnologiesContainer->GetTechnology(type);
    }
    // Looked up on each call, so that after Continue it answers with a node of the restored game.
    static TechnologyElement& Node(TechnologyType type) { return Get<PlayerTechnologyTree>().GetElementByType(type); }
    static FractionProgress& Progress() { return Human().Progress(); }
};

TEST_F(Technologies, RootsAreGivenAndTheRestOpenOnceAllTheirInputsAreLearnt)
{
    Start(THREE_CITIES);
    EXPECT_THAT(Progress().UnloackedTechnologies(), ElementsAre(Wheel, Fishery));
    EXPECT_EQ(Human().PointsCount(), 0);
    EXPECT_TRUE(Node(Sailing).IsAvailable());

    Node(Sailing).TryUnlock();
    EXPECT_TRUE(Node(Archery).IsShadowed());
    Node(Mining).TryUnlock();
    EXPECT_TRUE(Node(Archery).IsAvailable());
}

TEST_F(Technologies, APurchaseCostsMoreWithEachCityAndCountsAgainstTheTurn)
{
    Start(THREE_CITIES, {.Gold = 12});
    Capture(Human(), "town");
    // 12 gold would cover the price for one city but falls 1 short of the 13 for two.
    EXPECT_FALSE(Node(Sailing).TryBuy());

    SetGold(13);
    EXPECT_TRUE(Node(Sailing).TryBuy());
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(Progress().OutOfLimits());
    EXPECT_TRUE(Progress().SeaMove());
    EXPECT_TRUE(Progress().CheckUpgradeAvalialbe(Entry(Action::Dock)));
    EXPECT_THAT(Progress().GetAvaialbleProgressions(),
                ElementsAre(UnitProgressionType::MeeleAttack, UnitProgressionType::Ships));

    Learn(Sailing);
    EXPECT_EQ(Human().PointsCount(), 7) << "learning it twice brings nothing";
    PlayRound();
    EXPECT_FALSE(Progress().OutOfLimits());
}

TEST_F(Technologies, AFreeOneIsUsedUpByThePurchase)
{
    Start(THREE_CITIES);
    Human().FreeInfo().NextTechIsFree = true;
    EXPECT_TRUE(Node(Mining).TryBuy());
    // The full price of 10 shows that the purchase of Mining took the free offer with it.
    EXPECT_EQ(Node(Sailing).PriceToPay(), 10);
}

TEST_F(Technologies, AContinuedGameKeepsTheOrderOfLearning)
{
    Start(THREE_CITIES);
    // Mining is learnt before Sailing, the reverse of the order in which Wheel lists them, so the
    // order checked below must come from the save and not from the tree.
    Node(Mining).TryUnlock();
    Node(Sailing).TryUnlock();
    WriteSave(SessionData::OfSession());
    ASSERT_TRUE(Continue());
    EXPECT_THAT(Progress().UnloackedTechnologies(), ElementsAre(Wheel, Fishery, Mining, Sailing));
    EXPECT_TRUE(Node(Mining).IsUnlocked());
    EXPECT_TRUE(Node(Archery).IsAvailable());
}

TEST_F(Technologies, TheGraphRefusesASecondLineAndLosesThoseOfARemovedNode)
{
    Start(THREE_CITIES);
    TreeElement& wheel = Node(Wheel).TreeElement();
    TreeElement& sailing = Node(Sailing).TreeElement();
    SceneObject& panel = Get<PlayerTechnologyTree>().Object();
    // A pair can have one line whichever end it is drawn from, and a node cannot lead to itself.
    EXPECT_EQ(TreeConnection::Create(panel, wheel, sailing), nullptr);
    EXPECT_EQ(TreeConnection::Create(panel, sailing, wheel), nullptr);
    EXPECT_EQ(TreeConnection::Create(panel, wheel, wheel), nullptr);
    EXPECT_EQ(wheel.OutputsCount(), 2);

    // The lines must vanish from the nodes at their other ends, and the sailing reference is not
    // used past this point.
    Node(Sailing).Kill();
    EXPECT_THAT(wheel.GetOutputs(), ElementsAre(&Node(Mining).TreeElement()));
    EXPECT_EQ(Node(Fishery).TreeElement().OutputsCount(), 0);
    EXPECT_EQ(Node(Archery).TreeElement().InputsCount(), 1);
}
