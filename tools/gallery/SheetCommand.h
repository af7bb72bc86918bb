#pragma once

#include "gallery/ContactSheets.h"

class QCommandLineParser;

/// Adds the options that shape contact sheets to a command line.
void AddSheetOptions(QCommandLineParser& parser);

/// Throws std::invalid_argument for a value that makes no sense.
SheetOptions ReadSheetOptions(const QCommandLineParser& parser);
