/*
 * Runs war declarations, broken peace and embassies on a one-row map with a human, two rivals and
 * barbarians. Each test starts its own game, puts sides into a chosen relation through
 * DiplomacyManager, and reads back the status, the notices collected by Screens or the hexes that
 * were revealed.
 */
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/diplomacy/DiplomacySettings.h"
#include "support/TestGame.h"
#include "world/hexes/HexNeighbor.h"

namespace {

// Counting along the row, near lies one hex from rival, beyond three and rival2 four, which is
// what the embassy range of 1 is measured against.
constexpr const char* THREE_REALMS = "m@:home m m m m m:beyond m m:near m@:rival m m m m@:rival2";
const std::vector CULTURES{FractionType::Rome, FractionType::Greece, FractionType::Japan};

using Diplomacy = TestGame;

} // namespace

TEST_F(Diplomacy, ADeclarationDependsOnHowThePairStood)
{
    Start(THREE_REALMS, {.Cultures = CULTURES});
    DiplomacyManager& diplomacy = Get<DiplomacyManager>();
    EXPECT_TRUE(diplomacy.HasWarStatus(Rival(), Barbarians()));

    using enum DiplomacyStatus;
    const struct {
        Fraction &Attacker, &Defender;
        DiplomacyStatus Before, After;
        std::vector<std::string> Notices;
    } cases[] = {
        {Human(), Rival(), Neutral, War, {"SID_YOU_HAVE_DECLAREN_A_WAR_ON"}},
        {Rival(), Human(), Peece, WarAfterPeece, {"SID_HAS_DECLARED_WAR_ON_YOU"}},
        {Human(), Rival(), WarAfterPeece, War, {}},
        {Human(), Rival(), War, War, {}},
        {Rival(1), Rival(2), Neutral, War, {}},
    };
    // One game serves all rows, so each pass clears the notices and forces the earlier status
    // first. The result is read with the pair swapped, so the status must be the same from both
    // sides.
    for (const auto& c : cases) {
        Screens->Notices.clear();
        diplomacy.SetDiplomacytStatus(c.Attacker, c.Defender, c.Before);
        diplomacy.DeclareAWar(c.Attacker, c.Defender);
        EXPECT_EQ(diplomacy.GetDiplomacyStatus(c.Defender, c.Attacker), c.After);
        EXPECT_EQ(Screens->Notices, c.Notices);
    }
}

TEST_F(Diplomacy, AnyBrokenPeaceIsOpenWarOnceTheStepEnds)
{
    Start(THREE_REALMS, {.Cultures = CULTURES});
    DiplomacyManager& diplomacy = Get<DiplomacyManager>();
    diplomacy.SetDiplomacytStatus(Rival(1), Rival(2), DiplomacyStatus::WarAfterPeece);
    diplomacy.ApplyPeeceStatus(Human(), Rival());

    // Stays empty if the event does not fire, and an empty optional differs from War, so a missed
    // callback fails the check too.
    std::optional<DiplomacyStatus> atNextStep;
    Turns().BeforePlayerStartStep.SubscribeOnce(*this,
                                                [&] { atNextStep = diplomacy.GetDiplomacyStatus(Rival(1), Rival(2)); });
    PlayRound();
    EXPECT_EQ(atNextStep, DiplomacyStatus::War);
    EXPECT_EQ(diplomacy.GetDiplomacyStatus(Human(), Rival()), DiplomacyStatus::Peece);
}

TEST_F(Diplomacy, AnEmbassyRevealsTheLandAroundThePartnersCapital)
{
    Settings().DiplomacySettings->UnlockEmbassyRange = 1;
    Start(THREE_REALMS, {.Cultures = CULTURES, .HasFog = true});
    Get<DiplomacyManager>().ApplyEmbasyStatus(Rival(), Human());
    EXPECT_TRUE(Get<DiplomacyManager>().GetEmbassyStatus(Human(), Rival()));
    EXPECT_TRUE(Hex("near").HexNeighbor().IsUnlocked());
    EXPECT_FALSE(Hex("beyond").HexNeighbor().IsUnlocked());
    EXPECT_TRUE(Rival(1).IsUnlockedForPlayer());
    EXPECT_FALSE(Rival(2).IsUnlockedForPlayer());
}
