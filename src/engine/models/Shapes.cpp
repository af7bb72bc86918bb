#include "engine/models/Shapes.h"

#include "engine/models/Placement.h"
#include "engine/models/Scatter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

/// The corners of one cross-section, anticlockwise seen from above.
using Section = std::vector<Vec3>;

constexpr float PI = std::numbers::pi_v<float>;
constexpr int MOST_SIDES = 128;
constexpr int MOST_COPIES = 256;

void Require(bool condition, const char* expectation)
{
    if (!condition)
        throw std::invalid_argument(expectation);
}

void AddTriangle(std::vector<Facet>& facets, Vec3 a, Vec3 b, Vec3 c)
{
    if (a != b && b != c && c != a)
        facets.push_back({.Corners = {a, b, c}, .Coat = {}});
}

void AddWall(std::vector<Facet>& facets, const Section& lower, const Section& upper)
{
    for (size_t i = 0; i < lower.size(); ++i) {
        const size_t next = (i + 1) % lower.size();
        AddTriangle(facets, lower[i], lower[next], upper[next]);
        AddTriangle(facets, lower[i], upper[next], upper[i]);
    }
}

/// Joins convex sections from bottom to top and caps the ends, unless they meet in a ring.
std::vector<Facet> Loft(const std::vector<Section>& sections)
{
    std::vector<Facet> facets;
    for (size_t i = 0; i + 1 < sections.size(); ++i)
        AddWall(facets, sections[i], sections[i + 1]);

    const Section& bottom = sections.front();
    const Section& top = sections.back();
    if (sections.size() > 2 && bottom == top)
        return facets;
    for (size_t i = 1; i + 1 < bottom.size(); ++i) {
        AddTriangle(facets, top[0], top[i], top[i + 1]);
        AddTriangle(facets, bottom[0], bottom[i + 1], bottom[i]);
    }
    return facets;
}

Section RoundSection(int sides, Vec2 radii, float y)
{
    Section section;
    for (int i = 0; i < sides; ++i) {
        const float angle = 2 * PI * static_cast<float>(i) / static_cast<float>(sides);
        section.emplace_back(radii.x * std::sin(angle), y, radii.y * std::cos(angle));
    }
    return section;
}

Section SquareSection(Vec2 half, float y)
{
    return {{-half.x, y, half.y}, {half.x, y, half.y}, {half.x, y, -half.y}, {-half.x, y, -half.y}};
}

std::vector<Facet> Prism(const ShapeRecord& shape)
{
    const auto section = [&](Vec2 half, float y) {
        return shape.Kind == ShapeKind::Box ? SquareSection(half, y) : RoundSection(shape.Sides, half, y);
    };
    const Vec2 bottom = Vec2{shape.Size.x, shape.Size.z} / 2.0F;
    const Vec2 top = bottom * shape.Top;
    const float height = shape.Size.y;
    const float bevel = std::min(shape.Bevel, height);
    if (bevel <= 0)
        return Loft({section(bottom, 0), section(top, height)});

    const Vec2 shoulder = glm::mix(top, bottom, bevel / height);
    return Loft({section(bottom, 0), section(shoulder, height - bevel), section(glm::max(top - bevel, 0.0F), height)});
}

std::vector<Facet> Lathe(const std::vector<Vec2>& outline, int sides, Vec3 size)
{
    std::vector<Section> sections;
    for (const Vec2 point : outline) {
        Require(point.x >= 0, "expected no negative radius in Outline");
        sections.push_back(RoundSection(sides, Vec2{size.x, size.z} * point.x, size.y * point.y));
    }
    return Loft(sections);
}

std::vector<Facet> Sphere(const ShapeRecord& shape)
{
    const int rings = std::max(2, shape.Sides / 2);
    std::vector<Vec2> outline{{0, -1}};
    for (int i = 1; i < rings; ++i) {
        const float angle = PI * static_cast<float>(i) / static_cast<float>(rings);
        outline.emplace_back(std::sin(angle), -std::cos(angle));
    }
    outline.emplace_back(0, 1);
    return Lathe(outline, shape.Sides, shape.Size / 2.0F);
}

/// Positive when the way from `a` over `b` to `c` turns left.
float Turning(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

std::vector<Vec2> Anticlockwise(std::vector<Vec2> polygon)
{
    float area = 0;
    for (size_t i = 1; i + 1 < polygon.size(); ++i)
        area += Turning(polygon[0], polygon[i], polygon[i + 1]);
    if (area < 0)
        std::reverse(polygon.begin(), polygon.end());
    return polygon;
}

/// Cuts off and returns a triangle that lies wholly inside the anticlockwise polygon.
std::array<Vec2, 3> ClipEar(std::vector<Vec2>& polygon)
{
    constexpr float STRAIGHT = -1e-7F;
    const size_t count = polygon.size();
    for (size_t i = 0; i < count; ++i) {
        const Vec2 a = polygon[(i + count - 1) % count];
        const Vec2 b = polygon[i];
        const Vec2 c = polygon[(i + 1) % count];
        const auto intrudes = [&](Vec2 p) {
            return p != a && p != b && p != c &&
                   std::min({Turning(a, b, p), Turning(b, c, p), Turning(c, a, p)}) >= STRAIGHT;
        };
        const bool isFlat = std::abs(Turning(a, b, c)) <= -STRAIGHT;
        if (isFlat || (Turning(a, b, c) > 0 && std::none_of(polygon.begin(), polygon.end(), intrudes))) {
            polygon.erase(polygon.begin() + static_cast<std::ptrdiff_t>(i));
            return {a, b, c};
        }
    }
    throw std::invalid_argument("expected an Outline that does not cross itself");
}

std::vector<Facet> Extrude(const ShapeRecord& shape)
{
    const auto onFront = [&](Vec2 point) { return Vec3(point, 0.5F) * shape.Size; };
    const auto onBack = [&](Vec2 point) { return Vec3(point, -0.5F) * shape.Size; };
    std::vector<Vec2> polygon = Anticlockwise(shape.Outline);

    Section back;
    Section front;
    for (const Vec2 point : polygon) {
        back.push_back(onBack(point));
        front.push_back(onFront(point));
    }
    std::vector<Facet> facets;
    AddWall(facets, back, front);
    while (polygon.size() >= 3) {
        const auto [a, b, c] = ClipEar(polygon);
        AddTriangle(facets, onFront(a), onFront(b), onFront(c));
        AddTriangle(facets, onBack(a), onBack(c), onBack(b));
    }
    return facets;
}

std::vector<Facet> Surface(const ShapeRecord& shape)
{
    switch (shape.Kind) {
    case ShapeKind::Box:
    case ShapeKind::Cylinder: return Prism(shape);
    case ShapeKind::Sphere: return Sphere(shape);
    case ShapeKind::Lathe:
        Require(shape.Outline.size() >= 2, "expected an Outline of at least 2 points");
        return Lathe(shape.Outline, shape.Sides, shape.Size);
    case ShapeKind::Extrude:
        Require(shape.Outline.size() >= 3, "expected an Outline of at least 3 points");
        return Extrude(shape);
    case ShapeKind::Model: break;
    }
    throw std::invalid_argument("expected a primitive shape");
}

/// The offset depends only on where the corner is, so the faces that meet there stay joined.
Vec3 RoughOffset(Vec3 corner)
{
    Scatter scatter(0);
    for (int axis = 0; axis < 3; ++axis)
        scatter = scatter.With(static_cast<std::uint32_t>(std::lround(corner[axis] * 997)));
    const Vec3 offset = scatter.InCube();
    return offset / std::max(1.0F, glm::length(offset));
}

/// `count` copies of the facets; `transformOf` places each by its number.
std::vector<Facet> Repeat(const std::vector<Facet>& facets, int count, auto transformOf)
{
    Require(count >= 1 && count <= MOST_COPIES, "expected 1 to 256 copies in a Row or Ring");
    std::vector<Facet> copies = facets;
    for (int i = 1; i < count; ++i) {
        copies.insert(copies.end(), facets.begin(), facets.end());
        TransformFacets(std::span(copies).last(facets.size()), transformOf(static_cast<float>(i)));
    }
    return copies;
}

} // namespace

std::vector<Facet> PrimitiveFacets(const ShapeRecord& shape, const Paint& paint)
{
    Require(shape.Sides >= 3 && shape.Sides <= MOST_SIDES, "expected 3 to 128 Sides");
    Require(std::min({shape.Size.x, shape.Size.y, shape.Size.z}) >= 0, "expected no negative Size");

    std::vector<Facet> facets = Surface(shape);
    for (Facet& facet : facets)
        facet.Coat = paint;
    return facets;
}

void TransformFacets(std::span<Facet> facets, const Mat4& transform)
{
    const bool mirrors = glm::determinant(transform) < 0;
    for (Facet& facet : facets) {
        for (Vec3& corner : facet.Corners)
            corner = Placed(transform, corner);
        if (mirrors)
            std::swap(facet.Corners[1], facet.Corners[2]);
    }
}

std::vector<Facet> ArrangeFacets(std::vector<Facet> facets, const ShapeRecord& shape)
{
    TransformFacets(facets, Placement(shape.At, shape.Turn));
    for (Facet& facet : facets) {
        facet.Coat.Rgba *= Vec4(Vec3{shape.Shade}, 1);
        facet.Coat.Glow = std::clamp(shape.Glow, facet.Coat.Glow, 1.0F);
        if (shape.Rough > 0) {
            for (Vec3& corner : facet.Corners)
                corner += RoughOffset(corner) * shape.Rough;
        }
    }

    facets = Repeat(facets, shape.Row.Count, [&](float i) { return Placement(shape.Row.Step * i); });
    facets = Repeat(facets, shape.Ring, [&](float i) {
        return Placement(Vec3{0}, {0, 360 * i / static_cast<float>(shape.Ring), 0});
    });
    return Repeat(facets, shape.Mirror ? 2 : 1, [](float) { return Placement(Vec3{0}, Vec3{0}, {-1, 1, 1}); });
}
