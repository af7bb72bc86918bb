/*
 * Plays the diplomacy panel by pressing its buttons, on a map with one human and two rival cities,
 * and checks the ranking, the offers and the marks. The fixture sets up one rival that has been
 * met and one stranger. Its helpers read the panel back from the items visible on the screen,
 * while DiplomacyManager is used directly to bring about a war or a peace and to confirm what an
 * offer led to.
 */
#include "civilisations/ai/AISettings.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/diplomacy/OfferSettings.h"
#include "interface/diplomacy/DiplomacyCivilizationPanel.h"
#include "support/GameplayTest.h"

namespace {

using testing::ElementsAre;

constexpr const char* MAP = R"(
m  m        m  m  m  m         m  m  m  m  m  m  m  m          m
  m  m@:home  m  m  m  m@:rival  m  m  m  m  m  m  m  m@:rival2  m
m  m        m  m  m  m         m  m  m  m  m  m  m  m          m
)";

class Diplomacy : public GameplayTest {
protected:
    /// The human has met the Greeks, but not the Japanese.
    void StartWith(std::vector<TechnologyType> technologies, AIType rivals = AIType::Passive)
    {
        // The order counts: Rome goes to the human, Greece to Rival(1) and Japan to Rival(2), and
        // the button names below end in these cultures.
        Start(MAP, {.Cultures{FractionType::Rome, FractionType::Greece, FractionType::Japan},
                    .Rivals = rivals,
                    .Technologies = std::move(technologies)});
        Rival(1).SetIsUnlockedForPlayer(true);
        Rival(2).SetIsUnlockedForPlayer(false);
    }

    // Reaches Light rivals only, so a test has to start with that type. The callers pass -1 to
    // make a refusal certain and 100 to make an acceptance certain.
    static void SetAcceptanceChance(float percent)
    {
        Settings().AITypes->AITypes[AIType::Light].ApplyOfferChance = percent;
    }

    // Joins the place and the name as the panel shows them, so `1.` and `rival` become `1.rival`.
    // The result keeps the order in which the driver lists the visible items.
    std::vector<std::string> Leaders()
    {
        std::vector<std::string> leaders;
        for (QQuickItem* item : Driver().VisibleItems()) {
            if (qobject_cast<DiplomacyCivilizationPanel*>(item))
                leaders.push_back(
                    (item->property("place").toString() + item->property("playerName").toString()).toStdString());
        }
        return leaders;
    }

    bool ShowsText(const std::string& text)
    {
        return std::ranges::any_of(Driver().VisibleItems(), [&](QQuickItem* item) {
            const auto* label = qobject_cast<Label*>(item);
            return label && label->Text() == text;
        });
    }

    static DiplomacyManager& Relations() { return Get<DiplomacyManager>(); }
};

TEST_F(Diplomacy, RanksTheLivingByPointsAndKeepsStrangersNameless)
{
    StartWith({});
    // Points from the start of the game would blur the ranking, so all three begin at zero. The
    // met rival then leads with 5, and of the two left at 0 the stranger stands before the human.
    for (Fraction* civilization : {&Human(), &Rival(1), &Rival(2)})
        civilization->ClearWallet(CurrencyType::Point);
    Rival(1).AddCurrency(nullptr, CurrencyType::Point, 5);
    Press("diplomacy");
    EXPECT_THAT(Leaders(), ElementsAre("1.rival", "2.???", "3.You"));
    // Without the Diplomacy technology, peace cannot be offered even to a civilization that has
    // been met.
    EXPECT_FALSE(Button("offerPeaceGreece").IsAvailable());
    Press("diplomacyDialogClose");

    // The rival loses its only city here and drops out of the ranking.
    Human().PrivatizeCity(City("rival"), false, true, "", true);
    Driver().Wait(3);
    Press("diplomacy");
    EXPECT_THAT(Leaders(), ElementsAre("1.You", "2.???"));
}

TEST_F(Diplomacy, ARefusedOfferCanBeMadeAgainInTheNextTurn)
{
    StartWith({TechnologyType::Diplomacy}, AIType::Light);
    Settings().AITypes->AITypes[AIType::Light].DiplomacyChance = -1;
    SetAcceptanceChance(-1);
    Press("diplomacy");
    // The technology alone is not enough: a stranger cannot be made an offer.
    EXPECT_FALSE(Button("offerPeaceJapan").IsAvailable());
    Press("offerPeaceGreece");
    // An offer blocks only its own kind, and does so at once, before the answer is shown.
    EXPECT_FALSE(Button("offerPeaceGreece").IsAvailable());
    EXPECT_TRUE(Button("offerEmbassyGreece").IsAvailable());
    WaitUntil([this] { return ShowsText(Settings().OfferSettings->GetPeaceRejectString(Rival())); });
    Press("offerEmbassyGreece");
    WaitUntil([this] { return ShowsText(Settings().OfferSettings->GetEmbassyRejectString(Rival())); });

    // The chance changes before the round is played; the new turn then frees both offers again.
    SetAcceptanceChance(100);
    PlayRound();
    Press("offerPeaceGreece");
    Press("offerEmbassyGreece");
    EXPECT_EQ(Relations().GetDiplomacyStatus(Human(), Rival()), DiplomacyStatus::Peece);
    EXPECT_TRUE(Relations().GetEmbassyStatus(Human(), Rival()));
    EXPECT_TRUE(Shows("peaceMark") && Shows("embassyMark"));
    // An accepted offer leaves its mark in place of its button.
    EXPECT_FALSE(Shows("offerPeaceGreece") || Shows("offerEmbassyGreece"));
}

TEST_F(Diplomacy, TheWarMarkEndsWithTheWar)
{
    StartWith({TechnologyType::Diplomacy});
    Relations().DeclareAWar(Human(), Rival());
    Press("diplomacy");
    EXPECT_TRUE(Shows("warMark"));
    EXPECT_FALSE(Shows("offerPeaceGreece") || Shows("offerEmbassyGreece"));
    Press("diplomacyDialogClose");

    Relations().ApplyPeeceStatus(Human(), Rival());
    Press("diplomacy");
    EXPECT_FALSE(Shows("warMark"));
    // The embassy offer, hidden during the war, is back as soon as there is peace.
    EXPECT_TRUE(Button("offerEmbassyGreece").IsAvailable());
}

} // namespace
