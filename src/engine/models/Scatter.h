#pragma once

#include "engine/maths/Maths.h"

#include <cstdint>

/// Numbers that look random but follow from a seed alone, so that drawing never disturbs the game's dice.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : _state(seed) {}

    /// An unrelated sequence for each `salt`.
    Scatter With(std::uint32_t salt) const { return Scatter(Mix(_state ^ Mix(salt + STRIDE))); }

    std::uint32_t Next() { return Mix(_state += STRIDE); }

    /// From -1 to 1.
    float Signed() { return static_cast<float>(Next() >> 8U) / static_cast<float>(1U << 23U) - 1; }

    /// From -1 to 1 on each axis.
    Vec3 InCube() { return Vec3{Signed(), Signed(), Signed()}; }

private:
    static constexpr std::uint32_t STRIDE = 0x9E3779B9;

    static std::uint32_t Mix(std::uint32_t bits)
    {
        bits = (bits ^ (bits >> 16U)) * 0x7FEB352DU;
        bits = (bits ^ (bits >> 15U)) * 0x846CA68BU;
        return bits ^ (bits >> 16U);
    }

    std::uint32_t _state;
};
