#pragma once

#include <QColor>
#include <QImage>

#include <filesystem>

/// Draws an SVG file as large as fits `size`, keeping its proportions, multiplied by `tint`.
/// A side of `size` that is not positive sets no limit; with neither, the icon has its own size.
/// Throws RecordError when the file cannot be drawn.
QImage DrawIcon(const std::filesystem::path& file, QSize size, QColor tint = Qt::white);
