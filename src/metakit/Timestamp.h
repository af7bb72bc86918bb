#pragma once

#include "engine/core/Time.h"

#include <string>
#include <string_view>

class JsonView;
class JsonWriter;

/// Stands for "not set".
inline constexpr WallTime ZERO_DATE = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};

/// A moment in UTC, stored in one form whatever the player's language.
struct Timestamp {
    WallTime Value = ZERO_DATE;

    /// A text that is no date gives the zero date.
    static Timestamp Parse(std::string_view text);

    bool IsSet() const { return Value != ZERO_DATE; }
    std::string ToString() const;

    void ReadFrom(const JsonView& json);
    void WriteTo(JsonWriter& json) const;

    bool operator==(const Timestamp&) const = default;
};
