/*
 * Runs the game without a window, as the command line asks, and prints what happened as lines of
 * JSON. Play() builds one GameDriver from the options and hands it to one of three ways of
 * playing: random inputs, a series of rounds, or a single game, which may go through the tutorial,
 * a new game or a continued save. A round is a single game too, started from the menu to which the
 * one before it returned. Each way ends in a PlayReport, whose outcome, together with the count of
 * faults, decides the exit code.
 */
#include "autoplay/MemoryUse.h"
#include "autoplay/Monkey.h"
#include "autoplay/Pupil.h"
#include "autoplay/TestPlayer.h"
#include "engine/core/Faults.h"
#include "engine/core/Random.h"
#include "engine/records/Records.h"
#include "scenes/CommandLine.h"
#include "session/tutorial/TutorialData.h"
#include "session/tutorial/TutorialSession.h"

#include <QTemporaryDir>
#include <array>
#include <cstdlib>

namespace {

constexpr int MOST_TURNS = 100'000;
constexpr int MOST_INPUTS = 100'000'000;
constexpr int MOST_ROUNDS = 1000;

// The frames of a phone that stutters.
constexpr float SHORTEST_FRAME = 1.0F / 120;
constexpr float LONGEST_FRAME = 1.0F / 10;

// An unknown name throws with the list of valid ones. The list is built from the enumeration
// itself, so a new member needs no change here.
template <class Enumeration>
Enumeration Member(const CommandLine& line, const QString& option)
{
    if (const auto member = ParseEnum<Enumeration>(line.value(option).toStdString()))
        return *member;
    throw std::invalid_argument(
        fmt::format("--{} expects one of {}", option.toStdString(), fmt::join(EnumNames<Enumeration>(), ", ")));
}

// No option is tested with isSet() here, since each has a default in main(), which value() gives
// when the option is absent. Without that default, Member() would get an empty name.
GameChoices ChoicesOf(const CommandLine& line)
{
    return {
        .Culture = Member<FractionType>(line, "culture"),
        .Map = Member<MapType>(line, "map"),
        .Mode = Member<GameMode>(line, "mode"),
        .Difficulty = Member<AIType>(line, "difficulty"),
        .Players = line.Number("players", 2, 6),
        .Epoch = line.Number("epoch", 0, 1),
    };
}

/// The stage that the tutorial starts at, which is above 0 when it goes on from an earlier run.
struct TutorialStart {
    int stage = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialStart, (), (stage))

template <class Record>
void PrintLine(const Record& record)
{
    fmt::print("{}\n", ToJson(record, JsonLayout::Compact, Dialect::Content));
}

// A game that still goes on after the last input is reported as turn_limit, which Play() counts as
// a success, and one that does not as stuck, which it counts as a failure. The waits, events and
// hash keep their defaults.
PlayReport PlayAtRandom(const CommandLine& line, GameDriver& driver, std::uint64_t seed)
{
    Monkey monkey(driver, seed);
    const bool goesOn = monkey.Play(line.Number("monkey", 1, MOST_INPUTS));
    return {.outcome = goesOn ? Outcome::turn_limit : Outcome::stuck, .turns = monkey.Turns()};
}

bool IsOver(Outcome outcome)
{
    return outcome == Outcome::win || outcome == Outcome::loss;
}

/// A game that is over is left on its leaderboard, unless the next round needs the menu.
PlayReport PlayOneGame(const CommandLine& line, GameDriver& driver, const GameChoices& choices, bool backToMenu = false)
{
    const std::optional<int> turns =
        line.isSet("turns") ? std::optional(line.Number("turns", 0, MOST_TURNS)) : std::nullopt;

    TestPlayer player(driver);
    // Stays refused when --continue gets no game going. That outcome matches neither branch
    // further down, so neither Quit() nor Leave() is called.
    PlayReport report{.outcome = Outcome::refused};
    if (line.isSet("tutorial")) {
        Pupil pupil(driver);
        if (!pupil.FindsTutorialDue())
            return {.outcome = Outcome::no_tutorial};
        pupil.PressPlay();
        // Printed before any stage is followed, so that the output tells where the tutorial
        // resumed even if the run fails later.
        PrintLine(TutorialStart{TutorialData::LoadData().StagesCompleted});
        if (line.isSet("quit-in-stage")) {
            // Closed the way a phone closes an app, since the tutorial keeps the pause button locked.
            pupil.FollowToStage(line.Number("quit-in-stage", 1, TutorialSession::STAGES_COUNT - 1));
            // Returns before Quit() and prints no chronicle. As turn_limit, a stop that was asked
            // for counts as a success.
            return {.outcome = Outcome::turn_limit};
        }
        pupil.FollowToTheEnd();
    } else if (!line.isSet("continue"))
        player.StartNewGame(choices);
    if (!line.isSet("continue") || player.ContinueGame())
        report = player.Play(turns);
    if (report.outcome == Outcome::turn_limit)
        player.Quit();
    else if (backToMenu && IsOver(report.outcome))
        player.Leave();
    PrintLine(player.GetChronicle());
    return report;
}

/// The game of a round of --varied. Each choice runs through its own list at its own pace, so that every map, culture,
/// mode, difficulty and epoch has been played within the first nine rounds, every number of civilisations within
/// twenty-one, and each in other company after that.
GameChoices VariedChoices(int round)
{
    constexpr std::array MAPS{MapType::Pangea, MapType::InlandSea, MapType::Bay, MapType::Archipelago,
                              MapType::Continents};
    constexpr std::array CULTURES{FractionType::Greece,  FractionType::Aztec,  FractionType::Japan,
                                  FractionType::Persia,  FractionType::Norway, FractionType::Rome,
                                  FractionType::Germany, FractionType::Indian, FractionType::China};
    constexpr std::array MODES{GameMode::Glory, GameMode::Domination};
    constexpr std::array DIFFICULTIES{AIType::Light, AIType::Mid, AIType::Hard};
    constexpr std::array PLAYERS{6, 5, 4, 3, 2};
    constexpr std::array EPOCHS{0, 1};
    // Moves to the next entry every `pace` rounds and wraps around. Round 7 gives culture 7,
    // Indian; map 7 % 5 = 2, Bay; difficulty 7 % 3 = 1, Mid; and players 7 / 5 % 5 = 1, which is
    // five of them.
    const auto nth = [round](const auto& list, int pace = 1) { return list[round / pace % list.size()]; };
    // PLAYERS is as long as MAPS, and EPOCHS as long as MODES. At an equal pace each map would
    // meet one number of players only, and each mode one epoch, so the second list of each pair
    // moves on once the first has gone round.
    return {
        .Culture = nth(CULTURES),
        .Map = nth(MAPS),
        .Mode = nth(MODES),
        .Difficulty = nth(DIFFICULTIES),
        .Players = nth(PLAYERS, MAPS.size()),
        .Epoch = nth(EPOCHS, MODES.size()),
    };
}

/// From the menu into a game and back, over and over.
PlayReport PlayRounds(const CommandLine& line, GameDriver& driver)
{
    PlayReport report{.outcome = Outcome::turn_limit};
    const int rounds = line.Number("rounds", 1, MOST_ROUNDS);
    // A refused, stuck or no_tutorial round ends the series. The report that is returned is the
    // last round's, so its turns and waits are not sums over the rounds.
    for (int round = 0; round < rounds && (report.outcome == Outcome::turn_limit || IsOver(report.outcome)); ++round) {
        report = PlayOneGame(line, driver, line.isSet("varied") ? VariedChoices(round) : ChoicesOf(line), true);
        // Taken at the same point of each round, so that the readings can be compared and memory
        // that a game does not give back shows as growth.
        PrintLine(MemoryUse::Now());
    }
    return report;
}

int Play(const CommandLine& line)
{
    // Never the player's own saves, unless asked.
    const QTemporaryDir scratch;
    GameOptions options = line.Options();
    if (!line.isSet("data-dir"))
        options.Engine.DataFolder = scratch.path().toStdString();
    if (!line.isSet("seed"))
        options.Engine.Seed = 1;
    options.Language = "en";

    // Declared after the scratch folder and so destroyed before it: QTemporaryDir deletes the
    // folder only once the game that saves into it is gone.
    GameDriver driver(options);
    if (line.isSet("frame-jitter")) {
        driver.BeforeFrame = [&driver, frames = RandomStream(Random::Looks().Next())]() mutable {
            driver.FrameSeconds = frames.Range(SHORTEST_FRAME, LONGEST_FRAME);
        };
    }

    // Has to come before the driver's first step. With --tutorial it must not happen, or the Pupil
    // would find no tutorial due.
    if (!line.isSet("tutorial"))
        TestPlayer::SkipTutorial();

    PlayReport report = line.isSet("monkey")   ? PlayAtRandom(line, driver, options.Engine.Seed)
                        : line.isSet("rounds") ? PlayRounds(line, driver)
                                               : PlayOneGame(line, driver, ChoicesOf(line));
    // Filled in here for every way of playing, since PlayAtRandom() and the early returns of
    // PlayOneGame() leave it at 0.
    report.faults = Faults::Count();
    PrintLine(report);
    // A script is to notice a game that could not go on, whether the report says why or not.
    const bool isSound = report.faults == 0 && report.outcome != Outcome::stuck && report.outcome != Outcome::refused;
    return isSound ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine line(
        "Plays Stonevale Crowns by taps and presses, without a window. The last line is the result as JSON; the exit "
        "code is 1 after a fault, a refused save or a game that is stuck.");
    line.addOptions({
        {"culture", "The human's culture (default: Rome).", "NAME", "Rome"},
        {"map", "The map type (default: Pangea).", "NAME", "Pangea"},
        {"mode", "Glory or Domination (default: Glory).", "NAME", "Glory"},
        {"difficulty", "Light, Mid or Hard (default: Hard).", "NAME", "Hard"},
        {"players", "Civilisations in play, from 2 to 6 (default: 6).", "N", "6"},
        {"epoch", "0 or 1 (default: 0).", "N", "0"},
        {"turns", "Quits after this many more turns, leaving the save.", "N"},
        {"continue", "Continues the save in place of starting a new game."},
        {"rounds", "Plays that many games, back to the menu after each, and prints the memory in use then.", "N"},
        {"varied", "With --rounds: a new game of other choices each round, through every map and culture."},
        {"monkey", "Gives that many random inputs in place of sensible play.", "N"},
        {"tutorial", "Plays the tutorial in place of a new game, or ends as no_tutorial when none is due."},
        {"quit-in-stage", "With --tutorial: closes the game the moment that stage of the tutorial begins.", "N"},
        {"frame-jitter", "Plays on uneven frames, down to 10 a second."},
    });
    return line.Run(argc, argv, [&line] { return Play(line); });
}
