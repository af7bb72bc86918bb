#pragma once

#include <QColor>
#include <QImage>

#include <filesystem>
#include <map>

/// Draws SVG files, reading each file's own size only once.
class IconPainter {
public:
    /// As large as fits `size`, keeping the icon's proportions, multiplied by `tint`. A side of `size` that is not
    /// positive sets no limit; with neither, the icon has its own size. Throws RecordError when the file cannot be
    /// drawn.
    QImage Draw(const std::filesystem::path& file, QSize size, QColor tint = Qt::white);

private:
    std::map<std::filesystem::path, QSize> _naturalSizes;
};
