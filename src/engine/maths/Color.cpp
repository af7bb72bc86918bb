/*
 * Converts colours to and from hexadecimal text by way of whole bytes, and mixes them channel by
 * channel.
 */
#include "engine/maths/Color.h"

#include "engine/maths/Maths.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

std::optional<Color> Color::Parse(std::string_view text)
{
    const bool hasAlpha = text.size() == 9;
    if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha))
        return std::nullopt;

    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // Reading stops at the first character that is not a hexadecimal digit, so "#12G456" ends
    // early and is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // An opaque alpha fills the lowest byte: "#336699" becomes 0x336699FF, and channel(24) gives
    // 0x33 / 255 = 0.2.
    if (!hasAlpha)
        bits = bits << 8 | 0xFF;

    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::Hex() const
{
    // Clamping keeps every channel to two digits.
    const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(R), byte(G), byte(B), byte(A));
}

Color Mix(Color from, Color to, float share)
{
    return {std::lerp(from.R, to.R, share), std::lerp(from.G, to.G, share), std::lerp(from.B, to.B, share),
            std::lerp(from.A, to.A, share)};
}
