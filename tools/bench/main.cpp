/*
 * Runs each measurement in a process of its own and joins the results into one record. Without
 * --part, MeasureAll() starts this same program three times through RunPart() and reads the JSON
 * that each child prints. With --part the program is such a child: MeasurePart() takes one
 * measurement. Both print through Report(), whose exit code tells of faults.
 */
#include "bench/DrawBench.h"
#include "bench/PlayBench.h"
#include "bench/Stopwatch.h"
#include "engine/core/Faults.h"
#include "engine/records/Records.h"
#include "scenes/CommandLine.h"
#include "scenes/WindowedApplication.h"

#include <QProcess>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

constexpr int MOST_TURNS = 59;

struct Figures : DrawFigures, PlayFigures {
    // CPU time per turn on the fourfold map over that on the largest: 700 ms against 200 give 3.5.
    float growth_4x = 0;
};
BOOST_DESCRIBE_STRUCT(Figures, (DrawFigures, PlayFigures), (growth_4x))

template <class Record>
int Report(Record record)
{
    records::ForEachField<Record>([&record](std::string_view, auto field) {
        // For a float field this expression has the type float&, so the reference has to be named.
        // Other fields stay as they are, while 12.344 becomes 12.34.
        if constexpr (std::is_same_v<decltype(record.*field), float&>)
            record.*field = static_cast<float>(RoundHalfEven(record.*field, 2));
    });
    fmt::print("{}\n", ToJson(record));
    return Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// Each part has a process of its own, so that none pays for another's memory or profits from its warm caches.
template <class Record>
Record RunPart(const CommandLine& line, const QString& part, const QTemporaryDir& data)
{
    // The 'f' matters: by default six digits are kept, and 123456789.5 would arrive as
    // 1.23457e+08, more than 200 ms off.
    QStringList arguments{"--part",    part,         "--data-dir",
                          data.path(), "--launched", QString::number(Stopwatch::RealNow(), 'f')};
    for (const char* option : {"content", "seed", "size", "turns"}) {
        if (line.isSet(option))
            arguments << QString("--") + option << line.value(option);
    }
    QProcess process;
    // The child's errors go straight to this process's own, which leaves its standard output to
    // the figures.
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(fmt::format("The part '{}' failed", part.toStdString()));

    // All that the child prints is parsed as one record, so a part must write nothing else to
    // standard output. The text brings its own line break.
    const std::string figures = process.readAllStandardOutput().toStdString();
    fmt::print("{}: {}", part.toStdString(), figures);
    return FromJson<Record>(figures);
}

int MeasureAll(const CommandLine& line, int& argc, char** argv)
{
    // Only so that a missing display is reported before the games are played.
    const WindowedApplication application(argc, argv);
    const QTemporaryDir data;
    const QTemporaryDir fourfoldData;
    const auto play = RunPart<PlayFigures>(line, "play", data);
    const auto fourfold = RunPart<PlayFigures>(line, "fourfold", fourfoldData);
    // Continues the save that play left, so it runs after it in the same folder. The fourfold game
    // has another folder so as not to replace that save.
    const auto draw = RunPart<DrawFigures>(line, "draw", data);
    return Report(Figures{draw, play, fourfold.cpu_ms_per_turn / play.cpu_ms_per_turn});
}

// argc is passed on by reference from main(), since Qt keeps a reference to it for as long as the
// application object lives.
int MeasurePart(const CommandLine& line, int& argc, char** argv)
{
    // Read first, as the closest thing to the time of launch when --launched is not given.
    const double now = Stopwatch::RealNow();
    if (!line.isSet("data-dir"))
        throw std::invalid_argument("--part needs a --data-dir, whose save it may replace");
    GameOptions options = line.Options();
    if (!line.isSet("seed"))
        options.Engine.Seed = 1;
    options.Language = "en";

    const QString part = line.value("part");
    if (part == "play" || part == "fourfold")
        return Report(MeasurePlay(options, part == "play" ? MapSize::Largest : MapSize::Fourfold,
                                  line.Number("turns", 1, MOST_TURNS)));
    if (part != "draw")
        throw std::invalid_argument("--part expects play, fourfold or draw");
    const WindowedApplication application(argc, argv);
    return Report(MeasureDrawing(options, line.isSet("launched") ? line.value("launched").toDouble() : now));
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine line("Measures the game's speed and memory; it needs a display. The last line is the result as JSON.");
    QCommandLineOption launched("launched", "When the process was launched.", "MS");
    launched.setFlags(QCommandLineOption::HiddenFromHelp);
    line.addOptions({
        {"turns", "How far the games are played (default: 45).", "N", "45"},
        {"part", "For a profiler: only play, fourfold, or draw, which continues the save that play left.", "NAME"},
        launched,
    });
    return line.Run(argc, argv,
                    [&] { return line.isSet("part") ? MeasurePart(line, argc, argv) : MeasureAll(line, argc, argv); });
}
