/*
 * Writes a duration as a run of neighbouring units. SpanOf turns seconds into milliseconds, a
 * Reading splits them into four amounts, and the formatting methods choose the first and last
 * unit, the padding and the postfixes that Text joins. The postfixes are shared state, so a call
 * to SetTimePostfixes shows in the texts made after it.
 */
#include "framework/text/TimerFormat.h"

#include "engine/core/EngineStatic.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

// The values index both the amounts and the postfixes, so all three must keep the same order.
enum Unit { Days, Hours, Minutes, Seconds };

struct Language {
    TimerFormat::Postfixes TimeIds{"d", "h", "m", "s"};
};

EngineStatic<Language> language;

TimerFormat::TimeSpan SpanOf(double seconds)
{
    constexpr double LONGEST = 1e15;
    // Not-a-number counts as zero. The clamp keeps the product at 1e18 or less, which still fits a
    // long long.
    return TimerFormat::TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -LONGEST, LONGEST) * 1000));
}

/// A duration taken apart into whole days, hours, minutes and seconds.
class Reading {
public:
    explicit Reading(TimerFormat::TimeSpan span)
    {
        const long long seconds = span.count() / 1000;
        // Each amount but the days is what the larger units leave over: 3725 gives 0, 1, 2 and 5.
        _amounts = {seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60};
    }

    /// The largest unit that has anything in it, but at least the given one.
    int Leading(Unit atLeast) const
    {
        int unit = Days;
        // Stops at the given unit even if that is empty, so that zero seconds still have a unit to
        // show.
        while (unit < atLeast && _amounts[unit] <= 0)
            ++unit;
        return unit;
    }

    // `digits` is a least width, filled with zeros: at 2, an amount of 5 becomes "05" while 120
    // stays whole.
    std::string Text(int first, int last, int digits, const TimerFormat::Postfixes& postfixes,
                     std::string_view separator = " ") const
    {
        std::vector<std::string> parts;
        for (int unit = first; unit <= last; ++unit)
            parts.push_back(fmt::format("{:0{}}{}", _amounts[unit], digits, postfixes[unit]));
        return fmt::to_string(fmt::join(parts, separator));
    }

    std::string Pair(int digits, const TimerFormat::Postfixes& postfixes) const
    {
        // Stopping at minutes leaves a unit after the first one. With one digit, 42 seconds read
        // "0m 42s".
        const int first = Leading(Minutes);
        return Text(first, first + 1, digits, postfixes);
    }

private:
    std::array<long long, 4> _amounts{};
};

} // namespace

const TimerFormat::Postfixes& TimerFormat::TimeIds()
{
    return language->TimeIds;
}

void TimerFormat::SetTimePostfixes(const std::vector<std::string>& newTimeIds)
{
    if (newTimeIds.size() >= language->TimeIds.size())
        std::copy_n(newTimeIds.begin(), language->TimeIds.size(), language->TimeIds.begin());
}

std::string TimerFormat::OneDigitTime(double seconds)
{
    const Reading reading(SpanOf(seconds));
    const int unit = reading.Leading(Seconds);
    return reading.Text(unit, unit, 1, TimeIds());
}

std::string TimerFormat::ShortTime_ZeroesFree(double seconds)
{
    return Reading(SpanOf(seconds)).Pair(1, TimeIds());
}

std::string TimerFormat::ShortTime(double seconds)
{
    return ShortTime(SpanOf(seconds), TimeIds());
}

std::string TimerFormat::ShortTime(TimeSpan span, const Postfixes& timePostfixes)
{
    return Reading(span).Pair(2, timePostfixes);
}

std::string TimerFormat::LongTime(double seconds)
{
    return LongTime(SpanOf(seconds), TimeIds());
}

std::string TimerFormat::LongTime(TimeSpan span, const Postfixes& timePostfixes)
{
    const Reading reading(span);
    return reading.Text(reading.Leading(Hours), Seconds, 2, timePostfixes);
}

std::string TimerFormat::TimeWithoutLocale(double seconds)
{
    const Reading reading(SpanOf(seconds));
    // Empty postfixes leave bare numbers, and 5 seconds read "00:05".
    return reading.Text(reading.Leading(Minutes), Seconds, 2, {}, ":");
}
