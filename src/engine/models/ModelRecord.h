#pragma once

#include "engine/maths/Maths.h"
#include "engine/records/SerializableDictionary.h"

#include <boost/describe.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A model as its file describes it. docs/models.md explains every field.

using PaintTable = SerializableDictionary<std::string, std::string>;

enum class ShapeKind { Box, Cylinder, Sphere, Lathe, Extrude, Model };
BOOST_DESCRIBE_ENUM(ShapeKind, Box, Cylinder, Sphere, Lathe, Extrude, Model)

struct ShapeRow {
    int Count = 1;
    Vec3 Step{0};
};
BOOST_DESCRIBE_STRUCT(ShapeRow, (), (Count, Step))

struct ShapeRecord {
    ShapeKind Kind = ShapeKind::Box;
    Vec3 At{0};
    Vec3 Size{1};
    Vec3 Turn{0};
    Vec2 Top{1};
    float Bevel = 0;
    int Sides = 8;
    std::vector<Vec2> Outline;
    std::string Model;
    PaintTable Paints;
    std::string Paint;
    float Shade = 1;
    float Glow = 0;
    float Rough = 0;
    ShapeRow Row;
    int Ring = 1;
    bool Mirror = false;

    static constexpr std::array REQUIRED_FIELDS{"Kind"};
};
BOOST_DESCRIBE_STRUCT(ShapeRecord, (),
                      (Kind, At, Size, Turn, Top, Bevel, Sides, Outline, Model, Paints, Paint, Shade, Glow, Rough, Row,
                       Ring, Mirror))

struct PartRecord {
    std::string Name;
    std::string Parent;
    std::optional<Vec3> Pivot; ///< When absent, a part that extends one of the base keeps that one's pivot.
    std::vector<ShapeRecord> Shapes;

    static constexpr std::array REQUIRED_FIELDS{"Name"};
};
BOOST_DESCRIBE_STRUCT(PartRecord, (), (Name, Parent, Pivot, Shapes))

struct KeyRecord {
    float Time = 0;
    Vec3 Move{0};
    Vec3 Turn{0};
    Vec3 Scale{1};

    static constexpr std::array<const char*, 0> REQUIRED_FIELDS{};
};
BOOST_DESCRIBE_STRUCT(KeyRecord, (), (Time, Move, Turn, Scale))

struct ClipRecord {
    float Length = 0;
    bool Loop = false;
    bool Hold = false;
    bool Linear = false;
    SerializableDictionary<std::string, std::vector<KeyRecord>> Tracks;

    static constexpr std::array REQUIRED_FIELDS{"Length"};
};
BOOST_DESCRIBE_STRUCT(ClipRecord, (), (Length, Loop, Hold, Linear, Tracks))

struct EmitterRecord {
    ShapeRecord Shape;
    std::vector<std::string> Paints;
    int Count = 8;
    bool Burst = false;
    float Life = 1;
    Vec3 At{0};
    Vec3 Area{0};
    Vec3 Velocity{0};
    Vec3 Spread{0};
    float Gravity = 0;
    float Swirl = 0;
    float Spin = 0;
    Vec3 Sizes{1, 1, 0};

    static constexpr std::array REQUIRED_FIELDS{"Shape"};
};
BOOST_DESCRIBE_STRUCT(EmitterRecord, (),
                      (Shape, Paints, Count, Burst, Life, At, Area, Velocity, Spread, Gravity, Swirl, Spin, Sizes))

struct ModelRecord {
    std::string Base;
    PaintTable Paints;
    std::optional<float> Shadow;
    SerializableDictionary<std::string, Vec3> Points;
    std::vector<PartRecord> Parts;
    SerializableDictionary<std::string, ClipRecord> Clips;
    std::vector<EmitterRecord> Emitters;

    static constexpr std::array<const char*, 0> REQUIRED_FIELDS{};
};
BOOST_DESCRIBE_STRUCT(ModelRecord, (), (Base, Paints, Shadow, Points, Parts, Clips, Emitters))

struct PaletteRecord {
    PaintTable Paints;
};
BOOST_DESCRIBE_STRUCT(PaletteRecord, (), (Paints))
