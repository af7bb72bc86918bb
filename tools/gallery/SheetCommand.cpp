/*
 * Declares the command-line options for contact sheets and turns their values into SheetOptions.
 * The defaults are taken from a default-constructed SheetOptions, so they are kept in one place. A
 * bad number or colour is refused with an exception that names the option.
 */
#include "gallery/SheetCommand.h"

#include <QCommandLineParser>
#include <fmt/format.h>

#include <stdexcept>

namespace {

constexpr int LARGEST_CELL = 2048;

void Require(bool condition, const char* option, const std::string& expectation)
{
    if (!condition)
        throw std::invalid_argument(fmt::format("--{} expects {}", option, expectation));
}

int NumberOr(const QCommandLineParser& parser, const char* option, int usual, int least, int most)
{
    // The usual value is returned without a range check. That lets an unset "cell" stay 0, which
    // asks for the size that suits the sheet, although a typed 0 is below the least of 1 and
    // refused.
    if (!parser.isSet(option))
        return usual;
    bool isNumber = false;
    const int number = parser.value(option).toInt(&isNumber);
    // Text that is not a whole number, such as "12.5", fails toInt and is refused like a number
    // out of range. Both limits are allowed.
    Require(isNumber && number >= least && number <= most, option, fmt::format("a number from {} to {}", least, most));
    return number;
}

QColor ColorOr(const QCommandLineParser& parser, const char* option, QColor usual)
{
    // Any '#' is removed before one is put in front, so "C8372D" and "#C8372D" give the same
    // colour.
    const QColor color = parser.isSet(option) ? QColor('#' + parser.value(option).remove('#')) : usual;
    Require(color.isValid(), option, "a colour as RRGGBB");
    return color;
}

} // namespace

void AddSheetOptions(QCommandLineParser& parser)
{
    parser.addOptions({
        {"cell", "Side of one picture on a sheet.", "PIXELS"},
        {"pitch", "Camera height above the horizon; the map is seen from 50.", "DEGREES"},
        {"yaw", "Camera turn around the model; the map is seen from 0.", "DEGREES"},
        {"tint", "Colour of the paint \"tint\".", "RRGGBB"},
        {"background", "Colour behind each picture.", "RRGGBB"},
        {"ground", "Put this model, such as terrain/Land, under each one shown.", "MODEL"},
        {"ground-tint", "Tint of the ground.", "RRGGBB"},
        {"same-scale", "Draw all models of a sheet at one scale."},
        {"clips", "Give each model a sheet of its own, with a row of poses per clip."},
    });
}

SheetOptions ReadSheetOptions(const QCommandLineParser& parser)
{
    const auto degrees = [&](const char* option, float usual) {
        return static_cast<float>(NumberOr(parser, option, static_cast<int>(usual), -360, 360));
    };
    const SheetOptions usual;
    // The name of the ground model is passed on unchecked, as no content has been read yet.
    // Without the option it is empty, and no ground is drawn.
    return {
        .CellSize = NumberOr(parser, "cell", usual.CellSize, 1, LARGEST_CELL),
        .Angle = {.Pitch = degrees("pitch", usual.Angle.Pitch), .Yaw = degrees("yaw", usual.Angle.Yaw)},
        .Tint = ColorOr(parser, "tint", usual.Tint),
        .Background = ColorOr(parser, "background", usual.Background),
        .Ground = parser.value("ground").toStdString(),
        .GroundTint = ColorOr(parser, "ground-tint", usual.GroundTint),
        .SameScale = parser.isSet("same-scale"),
        .Clips = parser.isSet("clips"),
    };
}
