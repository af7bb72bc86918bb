#pragma once

#include <array>
#include <chrono>
#include <string>
#include <vector>

/// Countdown texts, with the units of the current language. The examples are for 3725 seconds.
class TimerFormat {
public:
    using TimeSpan = std::chrono::milliseconds;

    /// For days, hours, minutes and seconds.
    using Postfixes = std::array<std::string, 4>;

    static const Postfixes& TimeIds();

    /// Takes the first four; a shorter list is ignored.
    static void SetTimePostfixes(const std::vector<std::string>& newTimeIds);

    /// "1h"
    static std::string OneDigitTime(double seconds);

    /// "1h 2m"
    static std::string ShortTime_ZeroesFree(double seconds);

    /// "01h 02m"
    static std::string ShortTime(double seconds);
    static std::string ShortTime(TimeSpan span, const Postfixes& timePostfixes);

    /// "01h 02m 05s"
    static std::string LongTime(double seconds);
    static std::string LongTime(TimeSpan span, const Postfixes& timePostfixes);

    /// "01:02:05"
    static std::string TimeWithoutLocale(double seconds);
};
