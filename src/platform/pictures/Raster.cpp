/*
 * Fills triangles into a grid of samples and averages the grid into an image. Fill cuts a triangle
 * into rows, and FillRow tests each sample's depth before it overwrites or blends the colour, so
 * translucent triangles have to arrive after what lies behind them. Colours are premultiplied from
 * Fill to the finished image. The grid's memory is taken from the thread's spare one and handed
 * back by the destructor if it is the larger.
 */
#include "platform/pictures/Raster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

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
    // Sample i has its centre at i + 0.5, so 2.5 gives 2 and 2.6 gives 3. Since the result serves
    // both as a begin and as an excluded end, triangles that share an edge neither overlap nor
    // leave a gap. The clamp cuts off what lies outside the grid.
    return static_cast<int>(std::clamp(std::ceil(position - 0.5F), 0.0F, static_cast<float>(count)));
}

Vec3 Crossing(Vec3 upper, Vec3 lower, float y)
{
    return glm::mix(upper, lower, (y - upper.y) / (lower.y - upper.y));
}

} // namespace

thread_local std::vector<Raster::Sample> Raster::_spareSamples;

Raster::Raster(QSize size) : _size(size)
{
    // A second raster alive on the same thread finds the spare empty and simply allocates its own.
    _samples.swap(_spareSamples);
    _samples.assign(IndexOf(0, size.height()), {.Premultiplied = 0, .Depth = std::numeric_limits<float>::lowest()});
}

Raster::~Raster()
{
    if (_samples.capacity() > _spareSamples.capacity())
        _samples.swap(_spareSamples);
}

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
        // The rows run from the top corner up to but not including the bottom one, so the edge
        // chosen here has a height above zero and Crossing does not divide by zero.
        const Vec3 onShortSide = y < middle.y ? Crossing(top, middle, y) : Crossing(middle, bottom, y);
        FillRow(row, Crossing(top, bottom, y), onShortSide, premultiplied);
    }
}

void Raster::FillRow(int row, Vec3 from, Vec3 to, QRgb premultiplied)
{
    if (from.x > to.x)
        std::swap(from, to);

    const int seeThrough = OPAQUE - qAlpha(premultiplied);
    const int begin = FirstSampleFrom(from.x, _size.width());
    const int end = FirstSampleFrom(to.x, _size.width());
    // This also covers edges that meet at one x, which would make the next line divide by zero.
    if (begin >= end)
        return;
    const float depthPerSample = (to.z - from.z) / (to.x - from.x);
    // The depth at the first sample's centre, not at the edge: from 2.2, the first centre is 2.5,
    // 0.3 of a sample further on.
    const float firstDepth = from.z + (static_cast<float>(begin) + 0.5F - from.x) * depthPerSample;
    Sample* const samples = &_samples[IndexOf(begin, row)];
    for (int i = 0; i < end - begin; ++i) {
        const float depth = firstDepth + static_cast<float>(i) * depthPerSample;
        Sample& sample = samples[i];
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
    // The grid's sides have to be multiples of `samplesPerSide`, as ModelPicture makes them: the
    // division rounds, and a side rounded up would be read beyond the grid.
    QImage image(_size / samplesPerSide, QImage::Format_ARGB32_Premultiplied);
    // A sum of n samples is divided by n through a multiplication, which is exact for every sum of up to n channels
    // of 255 while n is under 64.
    constexpr int SHIFT = 20;
    const auto count = static_cast<uint32_t>(samplesPerSide * samplesPerSide);
    // Rounded up, or full channels would lose a step: nine samples of 255 sum to 2295, which times
    // 116509 gives 255 after the shift, but times 116508 only 254.
    const uint32_t reciprocal = ((1U << SHIFT) + count - 1) / count;
    // The four channels of a sample are summed at once, each in a lane of 16 bits, which holds the sum of up to 257
    // of them: blue, red, green and alpha, from the lowest.
    constexpr uint64_t LANE = 0xFFFF;
    const auto spread = [](QRgb pixel) {
        // 0xAARRGGBB becomes 0x00AA00GG00RR00BB.
        return (pixel & 0x00FF00FFULL) | (static_cast<uint64_t>(pixel >> 8 & 0x00FF00FFU) << 32);
    };
    const int width = image.width();
    std::vector<uint64_t> sums(static_cast<size_t>(width));
    // The common counts of samples are known to the compiler, which unrolls them.
    const auto addRow = [&sums, &spread](const Sample* sample, auto side) {
        for (uint64_t& sum : sums) {
            for (int i = 0; i < side; ++i)
                sum += spread(sample[i].Premultiplied);
            sample += side;
        }
    };
    for (int y = 0; y < image.height(); ++y) {
        std::ranges::fill(sums, 0);
        for (int row = y * samplesPerSide; row < (y + 1) * samplesPerSide; ++row) {
            const Sample* sample = &_samples[IndexOf(0, row)];
            if (samplesPerSide == 2)
                addRow(sample, std::integral_constant<int, 2>{});
            else if (samplesPerSide == 3)
                addRow(sample, std::integral_constant<int, 3>{});
            else
                addRow(sample, samplesPerSide);
        }
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const uint64_t sum = sums[static_cast<size_t>(x)];
            const auto average = [&](int lane) {
                return static_cast<int>((sum >> (16 * lane) & LANE) * reciprocal >> SHIFT);
            };
            // The mean of premultiplied colours weighs each by its alpha, so empty samples at an
            // edge make the pixel more transparent without darkening its colour.
            pixels[x] = qRgba(average(1), average(2), average(0), average(3));
        }
    }
    return image;
}
