#include "engine/assets/Resources.h"
#include "gallery/SheetCommand.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace {

QDir OutputFolder(const QCommandLineParser& parser)
{
    if (parser.positionalArguments().size() != 1)
        throw std::invalid_argument("Expected one folder to write the pictures to. See --help.");
    QDir folder(parser.positionalArguments().front());
    if (!folder.mkpath("."))
        throw std::runtime_error(fmt::format("Cannot create {}", folder.path().toStdString()));
    return folder;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the game's art into PNG files.");
    parser.addHelpOption();
    parser.addPositionalArgument("DIR", "Where the pictures go.");
    parser.addOptions({
        {"content", "Another content folder than the game's own.", "DIR"},
        {"sheets", "Only the models and icons whose names match, such as models/units or icons/.*/None.", "REGEX"},
    });
    AddSheetOptions(parser);
    parser.process(application);

    try {
        Resources::SetContentFolder(parser.value("content").toStdString());
        ContactSheets sheets(Resources::ContentFolder(), OutputFolder(parser), ReadSheetOptions(parser));
        return sheets.Write(parser.values("sheets")) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
