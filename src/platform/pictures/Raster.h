#pragma once

#include "engine/maths/Maths.h"

#include <QImage>

#include <array>
#include <vector>

/// A grid of samples with depth, onto which one-coloured triangles are drawn.
class Raster {
public:
    explicit Raster(QSize size);
    ~Raster();
    Raster(const Raster&) = delete;
    Raster& operator=(const Raster&) = delete;

    /// Corners are in samples, with a greater z nearer. A translucent triangle hides nothing that is drawn after it.
    void Fill(std::array<Vec3, 3> corners, Vec4 rgba);

    /// Averages each square of `samplesPerSide` samples into a pixel.
    QImage Resolve(int samplesPerSide) const;

private:
    struct Sample {
        QRgb Premultiplied;
        float Depth;
    };

    /// A picture's samples run to megabytes. Each thread keeps the largest grid that it has drawn on, which spares
    /// the system from handing over fresh zeroed pages for every picture.
    static thread_local std::vector<Sample> _spareSamples;

    void FillRow(int row, Vec3 from, Vec3 to, QRgb premultiplied);
    size_t IndexOf(int column, int row) const;

    QSize _size;
    std::vector<Sample> _samples;
};
