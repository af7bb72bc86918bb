#pragma once

#include "engine/maths/Maths.h"

#include <QImage>

#include <array>
#include <vector>

/// A grid of samples with depth, onto which one-coloured triangles are drawn.
class Raster {
public:
    explicit Raster(QSize size);

    /// Corners are in samples, with a greater z nearer. A translucent triangle hides nothing that is drawn after it.
    void Fill(std::array<Vec3, 3> corners, Vec4 rgba);

    /// Averages each square of `samplesPerSide` samples into a pixel.
    QImage Resolve(int samplesPerSide) const;

private:
    struct Sample {
        QRgb Premultiplied;
        float Depth;
    };

    void FillRow(int row, Vec3 from, Vec3 to, QRgb premultiplied);
    size_t IndexOf(int column, int row) const;

    QSize _size;
    std::vector<Sample> _samples;
};
