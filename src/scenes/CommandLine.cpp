/*
 * Defines the options that the programs share, and runs a program so that its exceptions end as
 * one line on stderr and a failing exit code. Run parses the arguments before it calls the
 * program; Options and Number read the parsed values, so they belong inside that call. There, a
 * value they refuse is reported like any other error.
 */
#include "scenes/CommandLine.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* DATA_FOLDER_NAME = "stonevale-crowns";

[[noreturn]] void Refuse(const QString& problem)
{
    throw std::invalid_argument(problem.toStdString());
}

QSize ParseSize(const QString& text)
{
    // Three or four digits without a leading zero keep each side from 100 to 9999, so the
    // conversions below cannot fail. "099x500" and "540X960" are refused.
    const auto match = QRegularExpression("^([1-9][0-9]{2,3})x([1-9][0-9]{2,3})$").match(text);
    if (!match.hasMatch())
        Refuse("--size expects a width and a height from 100 to 9999, such as 540x960");
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

std::uint64_t ParseSeed(const QString& text)
{
    bool isNumber = false;
    // Empty text and numbers beyond 64 bits clear isNumber as well.
    const std::uint64_t seed = text.toULongLong(&isNumber);
    if (!isNumber)
        Refuse("--seed expects a whole number from 0 up");
    return seed;
}

} // namespace

CommandLine::CommandLine(const QString& description)
{
    setApplicationDescription(description);
    addOptions({
        {{"h", "help"}, "Shows this help."},
        {"data-dir", "Where saves and settings are kept.", "DIR"},
        {"content", "The content folder, in place of the project's own.", "DIR"},
        {"seed", "The seed of all randomness.", "N"},
        {"size", "The window's size in pixels (default: 540x960).", "WxH", "540x960"},
    });
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& program)
{
    try {
        // parse() leaves errors to the caller, where process() would print them and exit by
        // itself.
        if (!parse(QStringList(argv, argv + argc)))
            Refuse(errorText() + " See --help.");
        if (!isSet("help"))
            return program();
        // The help text takes the program's name from an application object. It is made only on
        // this path, as Qt allows just one at a time and the program may need its own.
        const QCoreApplication application(argc, argv);
        fmt::print("{}", helpText().toStdString());
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", std::filesystem::path(argv[0]).filename().string(), error.what());
        return EXIT_FAILURE;
    }
}

GameOptions CommandLine::Options() const
{
    const QString usualFolder =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + '/' + DATA_FOLDER_NAME;
    GameOptions options;
    // Made absolute now, so that a later change of the working directory does not move the saves.
    options.Engine.DataFolder =
        std::filesystem::absolute((isSet("data-dir") ? value("data-dir") : usualFolder).toStdString());
    options.Engine.ContentFolder = value("content").toStdString();
    // Whether the option is set decides, not its value, so a seed of 0 is used like any other.
    options.Engine.Seed = isSet("seed") ? ParseSeed(value("seed")) : QRandomGenerator::system()->generate64();
    options.WindowSize = ParseSize(value("size"));
    return options;
}

int CommandLine::Number(const QString& option, int min, int max) const
{
    // Both limits are included. An option left out without a default has empty text, which is
    // refused as not being a number.
    bool isNumber = false;
    const int number = value(option).toInt(&isNumber);
    if (!isNumber || number < min || number > max)
        Refuse(QString("--%1 expects a whole number from %2 to %3").arg(option).arg(min).arg(max));
    return number;
}
