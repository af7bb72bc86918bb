#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    /// Eight upper-case hexadecimal digits, without the "#".
    std::string Hex() const;

    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};

Color Mix(Color from, Color to, float share);
