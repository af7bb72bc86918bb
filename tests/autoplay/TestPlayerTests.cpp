/*
 * Plays whole games through TestPlayer to check that a seed repeats, that a save continues, that a
 * finished game can be left for another, and that Referee finds a broken rule. Each call of Sit
 * launches the program and replaces the fixture's one player, so a reference from an earlier call
 * must not be used after the next.
 */
#include "app/GlobalSOContainer.h"
#include "autoplay/Referee.h"
#include "autoplay/TestPlayer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/turns/PlayersManager.h"
#include "support/InterfaceTest.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"

class Autoplay : public InterfaceTest {
protected:
    TestPlayer& Sit()
    {
        GameDriver& driver = Launch();
        TestPlayer::SkipTutorial();
        return _player.emplace(driver);
    }

private:
    std::optional<TestPlayer> _player;
};

TEST_F(Autoplay, ASeedAlwaysGivesTheSameGameWhichCanBeLeftAndContinued)
{
    std::vector<std::string> hashes;
    for (int run = 0; run < 2; ++run) {
        // Each run starts from an empty data folder, so that nothing saved by the first can change
        // the second.
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        TestPlayer& player = Sit();
        player.StartNewGame({.Difficulty = AIType::Light, .Players = 2});
        const PlayReport report = player.Play(6);
        EXPECT_EQ(report.outcome, Outcome::turn_limit);
        EXPECT_GT(player.GetChronicle().Civilisations.at(0).Improvements, 0);
        hashes.push_back(report.state_hash);
        player.Quit();
    }
    EXPECT_EQ(hashes[0], hashes[1]);

    // The folder still holds what the second run saved when it was left after 6 turns.
    TestPlayer& player = Sit();
    ASSERT_TRUE(player.ContinueGame());
    const PlayReport report = player.Play(1);
    // The count goes on from the save: 6 turns before it and 1 now.
    EXPECT_EQ(report.turns, 7);
    EXPECT_NE(report.state_hash, hashes[0]);
}

TEST_F(Autoplay, AGameThatIsOverIsLeftForTheMenuWhereAnotherBegins)
{
    TestPlayer& player = Sit();
    player.StartNewGame({.Mode = GameMode::Glory, .Difficulty = AIType::Light, .Players = 2});
    // With a limit of one turn the game itself comes to an end, so that Play returns a win or a
    // loss.
    GlobalSOContainer::Instance().CurrentSessionSettings->SetTurnsCount(1);
    EXPECT_THAT(player.Play().outcome, testing::AnyOf(Outcome::win, Outcome::loss));

    player.Leave();
    EXPECT_NO_THROW(player.StartNewGame({.Culture = FractionType::Japan, .Map = MapType::Bay, .Players = 3}));
    EXPECT_EQ(Container::Resolve<PlayersManager>().Fractions().size(), 3);
}

TEST_F(Autoplay, TheRefereeNoticesLandThatTwoCitiesClaim)
{
    Sit().StartNewGame({.Players = 2});
    // The new game must start without breaches, or the one found below could have another cause.
    EXPECT_THAT(Referee::FindBreaches(), testing::IsEmpty());

    const std::vector<Fraction*>& civilisations = Container::Resolve<PlayersManager>().Fractions();
    const HexNeighbor& hex = *civilisations[0]->Capital()->Territory().back();
    // The hex comes from the first capital's territory. Naming the second capital as its owner
    // leaves both cities with a claim to it.
    hex.ModifiableHex().FractionHexModifier().SetOwner(civilisations[1], civilisations[1]->Capital());
    EXPECT_THAT(Referee::FindBreaches(), testing::Contains(testing::HasSubstr("claims another's hex")));
}
