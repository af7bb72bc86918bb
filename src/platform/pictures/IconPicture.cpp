/*
 * Renders an SVG file at a size worked out from its natural one, then multiplies in any tint other
 * than white. Natural sizes are remembered by path, so a file that changes its proportions while
 * the program runs is still fitted by the old ones.
 */
#include "platform/pictures/IconPicture.h"

#include "engine/records/JsonView.h"

#include <QImageReader>

#include <limits>

namespace {

QSize Fitted(QSize natural, QSize limit)
{
    if (limit.width() <= 0 && limit.height() <= 0)
        return natural;
    const auto orUnlimited = [](int side) { return side > 0 ? side : std::numeric_limits<short>::max(); };
    // An icon of 24x48 with a limit of 64x0 becomes 64x128. One of 100x1 within 10x10 would round
    // to a height of 0, hence the least side of 1.
    return natural.scaled(orUnlimited(limit.width()), orUnlimited(limit.height()), Qt::KeepAspectRatio)
        .expandedTo({1, 1});
}

void Multiply(QImage& image, QColor tint)
{
    const QRgb factors = tint.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The pixels are premultiplied, and a factor of at most 255/255 cannot raise a colour
            // above its alpha, so they stay valid with the alpha untouched. For example, 200 under
            // a tint of 128 gives 100.
            const auto scaled = [&](int (*channel)(QRgb)) { return channel(pixels[x]) * channel(factors) / 255; };
            pixels[x] = qRgba(scaled(qRed), scaled(qGreen), scaled(qBlue), qAlpha(pixels[x]));
        }
    }
}

} // namespace

QImage IconPainter::Draw(const std::filesystem::path& file, QSize size, QColor tint)
{
    QImageReader reader(QString::fromStdString(file.string()), "svg");
    // Asking the reader for the size parses the whole file once more before the drawing parses it again.
    auto natural = _naturalSizes.find(file);
    if (natural == _naturalSizes.end()) {
        const QSize read = reader.size();
        if (!read.isValid())
            throw RecordError(file.string() + ": expected an SVG picture");
        natural = _naturalSizes.emplace(file, read).first;
    }
    reader.setScaledSize(Fitted(natural->second, size));
    QImage image = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw RecordError(file.string() + ": expected an SVG picture");
    if (tint != Qt::white)
        Multiply(image, tint);
    return image;
}
