#pragma once

#include "scenes/Game.h"

#include <QDir>
#include <QRegularExpression>

class GameDriver;

/// Photographs the real game: every stop of the tour, games that the test player has played for a while, and the
/// developer tools. It needs a display.
class Album {
public:
    /// Only the pictures whose names ("realm-city", "games-Pangea") match are taken.
    Album(GameOptions options, QDir output, QRegularExpression wanted);

    /// Prints the files' names.
    void Write();

private:
    void WriteTour();
    void WriteGames();
    void WriteDeveloperTools();
    void PhotographAtRest(GameDriver& driver, const QString& name);
    void Photograph(GameDriver& driver, const QString& name);

    GameOptions _options;
    QDir _output;
    QRegularExpression _wanted;
    int _number = 0;
};
