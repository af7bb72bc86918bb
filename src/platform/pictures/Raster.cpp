#include "platform/pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int OPAQUE = 255;

glm::ivec4 Unpack(QRgb pixel)
{
    return {qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel)};
}

QRgb Pack(glm::ivec4 channels)
{
    return qRgba(channels.r, channels.g, channels.b, channels.a);
}

/// The first of `count` samples whose centre is not before `position`.
int FirstSampleFrom(float position, int count)
{
    return static_cast<int>(std::clamp(std::ceil(position - 0.5F), 0.0F, static_cast<float>(count)));
}

Vec3 Crossing(Vec3 upper, Vec3 lower, float y)
{
    return glm::mix(upper, lower, (y - upper.y) / (lower.y - upper.y));
}

} // namespace

Raster::Raster(QSize size)
    : _size(size),
      _samples(IndexOf(0, size.height()), {.Premultiplied = 0, .Depth = std::numeric_limits<float>::lowest()})
{}

size_t Raster::IndexOf(int column, int row) const
{
    return static_cast<size_t>(row) * static_cast<size_t>(_size.width()) + static_cast<size_t>(column);
}

void Raster::Fill(std::array<Vec3, 3> corners, Vec4 rgba)
{
    const QRgb premultiplied = qPremultiply(Pack(glm::round(glm::clamp(rgba, 0.0F, 1.0F) * float{OPAQUE})));
    std::sort(corners.begin(), corners.end(), [](Vec3 a, Vec3 b) { return a.y < b.y; });
    const auto& [top, middle, bottom] = corners;

    const int end = FirstSampleFrom(bottom.y, _size.height());
    for (int row = FirstSampleFrom(top.y, _size.height()); row < end; ++row) {
        const float y = static_cast<float>(row) + 0.5F;
        const Vec3 onShortSide = y < middle.y ? Crossing(top, middle, y) : Crossing(middle, bottom, y);
        FillRow(row, Crossing(top, bottom, y), onShortSide, premultiplied);
    }
}

void Raster::FillRow(int row, Vec3 from, Vec3 to, QRgb premultiplied)
{
    if (from.x > to.x)
        std::swap(from, to);

    const int seeThrough = OPAQUE - qAlpha(premultiplied);
    const int end = FirstSampleFrom(to.x, _size.width());
    for (int column = FirstSampleFrom(from.x, _size.width()); column < end; ++column) {
        const float depth = glm::mix(from.z, to.z, (static_cast<float>(column) + 0.5F - from.x) / (to.x - from.x));
        Sample& sample = _samples[IndexOf(column, row)];
        if (depth < sample.Depth)
            continue;
        if (seeThrough == 0)
            sample = {.Premultiplied = premultiplied, .Depth = depth};
        else
            sample.Premultiplied = premultiplied + Pack(Unpack(sample.Premultiplied) * seeThrough / OPAQUE);
    }
}

QImage Raster::Resolve(int samplesPerSide) const
{
    QImage image(_size / samplesPerSide, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            glm::ivec4 sum{0};
            for (int row = y * samplesPerSide; row < (y + 1) * samplesPerSide; ++row) {
                for (int column = x * samplesPerSide; column < (x + 1) * samplesPerSide; ++column)
                    sum += Unpack(_samples[IndexOf(column, row)].Premultiplied);
            }
            pixels[x] = Pack(sum / (samplesPerSide * samplesPerSide));
        }
    }
    return image;
}
