#pragma once

#include "engine/maths/Maths.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

/// How a face is coloured.
struct Paint {
    Vec4 Rgba{1};
    float Tinted = 0; ///< 1 when the object's tint multiplies the colour, else 0.
    float Glow = 0;

    bool IsSolid() const { return Rgba.a >= 1; }
    Vec3 Under(Vec3 tint) const { return Vec3(Rgba) * glm::mix(Vec3{1}, tint, Tinted); }
    bool operator==(const Paint&) const = default;
};

/// A painted triangle, anticlockwise seen from outside.
struct Facet {
    std::array<Vec3, 3> Corners;
    Paint Coat;
};

struct MeshVertex {
    Vec3 Position{0};
    Vec3 Normal{0};
    Paint Coat;
};

/// Flat-shaded triangles ready to draw. A triangle takes its normal and paint from its last vertex alone,
/// so neighbouring faces share the other two: a box has 8 vertices where it would otherwise need 24.
struct Mesh {
    explicit Mesh(std::span<const Facet> facets);

    size_t TriangleCount() const { return Indices.size() / 3; }
    std::span<const std::uint32_t> Solid() const { return std::span(Indices).first(SolidIndexCount); }
    std::span<const std::uint32_t> Translucent() const { return std::span(Indices).subspan(SolidIndexCount); }

    std::vector<MeshVertex> Vertices;
    std::vector<std::uint32_t> Indices; ///< The solid triangles, then the translucent ones.
    size_t SolidIndexCount = 0;
};
