#pragma once

#include "scenes/Game.h"

#include <QCommandLineParser>

#include <functional>

/// What the game and its tools share of their command lines. A bad value throws std::invalid_argument.
class CommandLine : public QCommandLineParser {
public:
    /// Offers --help, --data-dir, --content, --seed and --size.
    explicit CommandLine(const QString& description);

    /// Parses the arguments and runs the program. Any failure becomes one line on the terminal and exit code 1.
    /// There is no application object yet, so that --help works without a display.
    int Run(int argc, char** argv, const std::function<int()>& program);

    GameOptions Options() const;
    int Number(const QString& option, int min, int max) const;
};
