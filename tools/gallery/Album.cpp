/*
 * Plays the real game through a GameDriver and saves screenshots of it as numbered PNG files. The
 * tour shares one sitting, while each played game and each developer tool gets a new one, so no
 * data folder carries over between them. The pictures all go through Photograph, which checks for
 * faults, counts, filters by name and saves, so a fault stops the whole album with an exception.
 */
#include "gallery/Album.h"

#include "autoplay/TestPlayer.h"
#include "civilisations/fraction/Player.h"
#include "engine/core/Faults.h"
#include "framework/ui/base/QtConversions.h"
#include "session/turns/PlayersManager.h"
#include "tour/Tour.h"
#include "world/camera/CameraContolller.h"

#include <QSurfaceFormat>
#include <QTemporaryDir>

namespace {

constexpr int SMOOTHING_SAMPLES = 4;
constexpr int TURNS_PLAYED = 18;
constexpr float SECONDS_TO_REST = 2;
constexpr QSize TREE_EDITOR_SIZE{1440, 760};

constexpr std::array GAMES{
    GameChoices{.Culture = FractionType::Rome, .Map = MapType::Pangea, .Difficulty = AIType::Light},
    GameChoices{.Culture = FractionType::Japan, .Map = MapType::Archipelago, .Difficulty = AIType::Light},
    GameChoices{.Culture = FractionType::Persia, .Map = MapType::Bay, .Difficulty = AIType::Light, .Epoch = 1},
};

/// A run of the game on a data folder of its own.
class Sitting {
public:
    explicit Sitting(const GameOptions& options) : _driver(InFolder(options)) {}

    GameDriver& Driver() { return _driver; }

private:
    GameOptions InFolder(GameOptions options) const
    {
        options.Engine.DataFolder = _folder.path().toStdString();
        return options;
    }

    // Declared before the driver because InFolder reads it while the driver is being constructed.
    // It is also destroyed after the driver, so the folder outlasts the game that uses it.
    QTemporaryDir _folder;
    GameDriver _driver;
};

} // namespace

Album::Album(GameOptions options, QDir output, QRegularExpression wanted)
    : _options(std::move(options)), _output(std::move(output)), _wanted(std::move(wanted))
{}

void Album::Write()
{
    // Edges as smooth as a phone draws them, even where a software rasteriser would go without.
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    // The default format applies to windows created later, so this comes before the first sitting
    // opens one.
    format.setSamples(SMOOTHING_SAMPLES);
    QSurfaceFormat::setDefaultFormat(format);

    WriteTour();
    WriteGames();
    WriteDeveloperTools();
}

void Album::WriteTour()
{
    Sitting sitting(_options);
    QString prefix;
    // The callback holds prefix by reference, so the assignment in the loop renames the stops of
    // the next chapter: chapter "realm" and stop "city" give "realm-city".
    Tour tour(sitting.Driver(), [&](const QString& stop) { Photograph(sitting.Driver(), prefix + stop); });
    for (const Tour::Chapter& chapter : Tour::Chapters()) {
        prefix = QString(chapter.Name) + '-';
        tour.Walk(chapter);
    }
}

void Album::WriteGames()
{
    for (const GameChoices& choices : GAMES) {
        const QString name = "games-" + ToQt(EnumName(choices.Map));
        // Tested before the sitting is made, so an unwanted game costs no play time. It also takes
        // no picture numbers.
        if (!name.contains(_wanted))
            continue;
        Sitting sitting(_options);
        TestPlayer::SkipTutorial();
        TestPlayer player(sitting.Driver());
        player.StartNewGame(choices);
        player.Play(TURNS_PLAYED);
        // A player without a capital leaves the camera where it is.
        if (const CityModifier* capital = Container::Resolve<PlayersManager>().Player().Fraction().Capital())
            Container::Resolve<CameraContolller>().SetPosition(capital->Object().Position());
        PhotographAtRest(sitting.Driver(), name);
        Hands(sitting.Driver()).ZoomOut();
        PhotographAtRest(sitting.Driver(), name + "-from-afar");
    }
}

void Album::WriteDeveloperTools()
{
    GameOptions options = _options;
    options.HasDeveloperTools = true;
    if (const QString name = "developer-cheats"; name.contains(_wanted)) {
        Sitting sitting(options);
        TestPlayer::SkipTutorial();
        TestPlayer(sitting.Driver()).StartNewGame(GAMES.front());
        sitting.Driver().Press("pause");
        sitting.Driver().Press("cheatWallet");
        PhotographAtRest(sitting.Driver(), name);
    }

    // Set only after the cheats picture, whose sitting must start the game and not the tree
    // editor.
    options.OpensTreeEditor = true;
    options.WindowSize = TREE_EDITOR_SIZE;
    if (const QString name = "developer-tree-editor"; name.contains(_wanted))
        PhotographAtRest(Sitting(options).Driver(), name);
}

void Album::PhotographAtRest(GameDriver& driver, const QString& name)
{
    driver.Wait(SECONDS_TO_REST);
    Photograph(driver, name);
}

void Album::Photograph(GameDriver& driver, const QString& name)
{
    // Checked ahead of the name filter, so a fault on the way to an unwanted picture is reported
    // too.
    if (Faults::Count() > 0)
        throw std::runtime_error("The game had a fault on the way to " + name.toStdString());
    // Counted before the filter, so a stop of the tour keeps its number whichever pictures are
    // wanted. The seventh picture, "realm-city", becomes "007-realm-city.png" even when it is the
    // only one saved.
    ++_number;
    if (!name.contains(_wanted))
        return;
    const QString file = _output.filePath(QString("%1-%2.png").arg(_number, 3, 10, QChar('0')).arg(name));
    if (!driver.Screenshot().save(file))
        throw std::runtime_error("Cannot write " + file.toStdString());
    fmt::print("{}\n", file.toStdString());
}
