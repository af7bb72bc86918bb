/*
 * Command-line entry of the gallery: it declares the options, then Draw checks them, creates the
 * application and writes screens, contact sheets or both into one folder. Screens come first, and
 * the exit code reports a failure when the sheets are incomplete or nothing matched.
 */
#include "engine/assets/Resources.h"
#include "framework/text/Locale.h"
#include "gallery/Album.h"
#include "gallery/SheetCommand.h"
#include "scenes/CommandLine.h"
#include "scenes/WindowedApplication.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace {

QDir OutputFolder(const CommandLine& line)
{
    if (line.positionalArguments().size() != 1)
        throw std::invalid_argument("Expected one folder to write the pictures to. See --help.");
    QDir folder(line.positionalArguments().front());
    // Creates missing parents as well, and succeeds if the folder is already there.
    if (!folder.mkpath("."))
        throw std::runtime_error(fmt::format("Cannot create {}", folder.path().toStdString()));
    return folder;
}

GameOptions OptionsOf(const CommandLine& line)
{
    GameOptions options = line.Options();
    // A fixed seed lets repeated runs start alike unless another one is asked for.
    if (!line.isSet("seed"))
        options.Engine.Seed = 1;
    // An unknown code and the name NONE both end up as ELang::NONE and are refused. The enum is
    // looked up in upper case, while the game gets lower case, so "De" is checked as "DE" and
    // passed on as "de".
    if (ParseEnum<ELang>(line.value("lang").toUpper().toStdString()).value_or(ELang::NONE) == ELang::NONE)
        throw std::invalid_argument("--lang expects the code of one of the game's languages, such as de");
    options.Language = line.value("lang").toLower().toStdString();
    return options;
}

int Draw(const CommandLine& line, int& argc, char** argv)
{
    // Naming one kind turns the other off; naming both or neither gives both.
    const bool wantsScreens = line.isSet("screens") || !line.isSet("sheets");
    const bool wantsSheets = line.isSet("sheets") || !line.isSet("screens");
    // All values are read before the application exists, so a mistake in them is reported before
    // any window opens.
    const GameOptions options = OptionsOf(line);
    const SheetOptions sheetOptions = ReadSheetOptions(line);
    const QRegularExpression screens(line.value("screens"));
    if (!screens.isValid())
        throw std::invalid_argument("--screens expects a regular expression");
    const QDir output = OutputFolder(line);

    // Qt picks its platform when the application is constructed, so this must come first. Sheets
    // alone can then be drawn without a display.
    if (!wantsScreens)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const WindowedApplication application(argc, argv);
    if (wantsScreens)
        Album(options, output, screens).Write();
    if (!wantsSheets)
        return EXIT_SUCCESS;

    Resources::SetContentFolder(options.Engine.ContentFolder);
    ContactSheets sheets(Resources::ContentFolder(), output, sheetOptions);
    return sheets.Write(line.values("sheets")) ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine line(
        "Writes a PNG of every screen, which needs a display, and contact sheets of all models and icons.");
    line.addPositionalArgument("DIR", "Where the pictures go.");
    line.addOptions({
        {"lang", "The language of the screens (default: en).", "CODE", "en"},
        {"screens", "Only the screens whose names match, such as menu- or realm-city.", "REGEX"},
        {"sheets", "Only the models and icons whose names match, such as models/units or icons/.*/None.", "REGEX"},
    });
    AddSheetOptions(line);
    return line.Run(argc, argv, [&] { return Draw(line, argc, argv); });
}
