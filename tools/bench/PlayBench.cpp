/*
 * Measures what a turn, a save and a load cost on the largest map there is, or on one tiled from
 * it. MeasurePlay() goes through seeds until TryGame() gets a game that lasts the turns asked for.
 * Each try puts the chosen map in play before the TestPlayer starts a game, and times the save and
 * the load at the end, on the game just played.
 */
#include "bench/PlayBench.h"

#include "app/GlobalSOContainer.h"
#include "autoplay/Percentile.h"
#include "autoplay/TestPlayer.h"
#include "bench/Stopwatch.h"
#include "engine/assets/Resources.h"
#include "framework/storage/JsonSerrializer.h"
#include "framework/text/StringUtility.h"
#include "map-compiler/MapCompiler.h"
#include "session/save/SaveManager.h"
#include "session/turns/PlayersManager.h"
#include "world/map/MapsContainer.h"

namespace {

constexpr int SAVES = 9;
constexpr int MOST_SEEDS = 20;

struct ChosenMap {
    MapType Type = MapType::None;
    Map Files;
    std::string Drawing;
    int Hexes = 0;
};

ChosenMap LargestMap()
{
    ChosenMap largest;
    for (const auto& [type, presset] : GlobalSOContainer::Instance().MapsContainer->Maps) {
        for (const Map& map : presset.Maps) {
            const std::string drawing = Resources::Require("maps/" + map.Self.Name + ".txt");
            // Only a larger count replaces the map held so far, so the first one wins a tie.
            if (const int hexes = CompileMap(drawing).Map.HexesPairs.Count(); hexes > largest.Hexes)
                largest = {type, map, drawing, hexes};
        }
    }
    return largest;
}

/// The drawing laid two by two, with all its cities and camps.
std::string Tiled(const std::string& drawing)
{
    std::string half;
    for (const std::string& row : Split(drawing, '\n')) {
        if (!row.empty() && !row.starts_with("//"))
            half += fmt::format("{0} {0}\n", row);
    }
    // The rows "a b" and "c d" become "a b a b" and "c d c d", and then the same two once more
    // below.
    return half + half;
}

void Enlarge(ChosenMap& map)
{
    const CompiledMap tiled = CompileMap(Tiled(map.Drawing));
    // The tiled map takes the names of the files it was made from, so map.Files leads to it
    // unchanged. This has to come before the game is started.
    Resources::Provide(map.Files.Self.File(), ToJson(tiled.Map));
    Resources::Provide(map.Files.Graph.File(), ToJson(tiled.Graph));
    map.Hexes = tiled.Map.HexesPairs.Count();
}

/// Every map of its type becomes this one, so that the save names a map that the shipped content has too.
void PutInPlay(const ChosenMap& map)
{
    auto& maps = GlobalSOContainer::Instance().MapsContainer->Maps[map.Type].Maps;
    std::ranges::fill(maps, map.Files);
}

float MeasureSave()
{
    std::vector<float> times;
    for (int i = 0; i < SAVES; ++i) {
        // The time takes in gathering the session's data as well as writing it. Each pass saves
        // under the same name, and the median of the nine keeps one slow pass from spoiling the
        // figure.
        const Stopwatch cpu = Stopwatch::ProcessCpu();
        if (!JsonSerrializer<SessionData>::SerializeClass(SessionData::OfSession(), SaveManager::GetSaveName()))
            throw std::runtime_error("The game cannot be saved");
        times.push_back(cpu.Elapsed());
    }
    return Percentile(times, 0.5F);
}

float MeasureLoad(TestPlayer& player)
{
    // Leaving the game is kept out of the time. The session that was played is gone after this.
    player.Quit();
    const Stopwatch cpu = Stopwatch::ProcessCpu();
    if (!player.ContinueGame())
        throw std::runtime_error("The save is refused");
    return cpu.Elapsed();
}

/// Nothing when the game ends before its time.
std::optional<PlayFigures> TryGame(const GameOptions& options, MapSize size, int turns)
{
    GameDriver driver(options);
    TestPlayer::SkipTutorial();
    ChosenMap map = LargestMap();
    if (size == MapSize::Fourfold)
        Enlarge(map);
    PutInPlay(map);

    TestPlayer player(driver);
    player.StartNewGame({.Map = map.Type});
    // Starts after StartNewGame(), so setting up does not count. 9000 ms over 45 turns give 200 a
    // turn.
    const Stopwatch cpu = Stopwatch::ProcessCpu();
    const PlayReport report = player.Play(turns);
    const float playMs = cpu.Elapsed();
    if (report.outcome == Outcome::stuck || report.faults > 0)
        throw std::runtime_error(fmt::format("The game of seed {} went wrong", options.Engine.Seed));
    if (report.outcome != Outcome::turn_limit)
        return std::nullopt;

    // The fields are evaluated in the order written, and that order matters: the civilisations are
    // counted and the game is saved while the played session still stands, and only then does
    // MeasureLoad() quit it.
    return PlayFigures{
        .seed = std::to_string(options.Engine.Seed),
        .hexes = map.Hexes,
        .turns = turns,
        .civilisations_left = static_cast<int>(Container::Resolve<PlayersManager>().Fractions().size()),
        .cpu_ms_per_turn = playMs / static_cast<float>(turns),
        .wait_s_median = report.wait_s_median,
        .wait_s_p95 = report.wait_s_p95,
        .save_ms = MeasureSave(),
        .load_ms = MeasureLoad(player),
    };
}

} // namespace

PlayFigures MeasurePlay(GameOptions options, MapSize size, int turns)
{
    // The options are a copy, so the caller's seed stays as it was. From seed 7 it tries 7 to 26.
    // A game that goes wrong throws and is not passed over for the next seed.
    for (int tried = 0; tried < MOST_SEEDS; ++tried, ++options.Engine.Seed) {
        if (const std::optional<PlayFigures> figures = TryGame(options, size, turns))
            return *figures;
    }
    throw std::runtime_error("No game lasts that many turns");
}
