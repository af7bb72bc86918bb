#pragma once

#include <QString>

/// Marks in our markup where a label's text must not break. A paragraph's last word never stands alone on a line,
/// and a name or a number in its own colour stays whole, even in a script that may break between any two letters.
QString WithWordsTied(const QString& text);

/// Chinese and Japanese may break a line between any two letters, Korean between any two syllables.
bool BreaksAnywhere(QChar letter);
