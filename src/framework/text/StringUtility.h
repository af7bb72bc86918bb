#pragma once

#include "engine/core/Time.h"
#include "engine/maths/Color.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

/// Numbers, durations and colours as the interface writes them.
class StringUtility {
public:
    static std::string GetColoredString(std::string_view content, Color color, bool bold = false);

    /// "2.5", or "1.5 K" from 1001 up. The long form keeps the ".0" of a whole number; a cost of 0 reads as free.
    static std::string GetShortenStringValue(float value, bool longValue = false, bool isCost = false);

    /// "05:07", or "01:01:40" from an hour up.
    static std::string DurationToTimeNumber(float duration);

    /// "2h 5min ", or with `onlyTime` the clock text while it is under an hour.
    static std::string DurationToTime(float duration, bool onlyTime);

    /// Days, hours and minutes: "01:03:07".
    static std::string TimeSpanToString(std::chrono::seconds timeSpan);

    static std::string SerializeTime(WallTime dateTime);

    /// Throws for any text that SerializeTime would not write.
    static WallTime DeserializeTime(std::string_view dateTimeString);

    static bool CheckIsNaN(float value);
};

/// A number in plain decimals, with no more digits than it needs: "12", "2.5".
std::string PlainNumber(float value);

/// Fills in every occurrence of a placeholder.
std::string Replace(std::string text, std::string_view placeholder, std::string_view value);

std::vector<std::string> Split(std::string_view text, char separator);
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
