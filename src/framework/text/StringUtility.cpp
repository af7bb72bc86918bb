/*
 * Formats numbers, durations and moments as text, and reads the round-trip form of a moment back.
 * Numbers are printed with a fixed count of decimals and then, where wanted, lose their trailing
 * zeros; float durations are cut to whole seconds by ClockOf before a field is read. Of the free
 * functions at the end, only ToUpper depends on the current language.
 */
#include "framework/text/StringUtility.h"

#include "engine/core/Log.h"
#include "engine/maths/Maths.h"
#include "framework/text/Locale.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cmath>
#include <limits>

using namespace std::chrono;

namespace {

constexpr float LARGEST = std::numeric_limits<float>::max();

/// The round-trip form has seven decimals of a second, of which the clock knows three.
const QString ROUND_TRIP_FORMAT = QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'0000Z'");

QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Needs a decimal point in the text: "2.50" becomes "2.5" and "3.0" becomes "3", but a bare "100"
// would shrink to "1".
std::string WithoutTrailingZeros(std::string number)
{
    number.erase(number.find_last_not_of('0') + 1);
    if (number.ends_with('.'))
        number.pop_back();
    // A tiny negative such as -0.0001 arrives as "-0.000" and would otherwise be shown as "-0".
    return number == "-0" ? "0" : number;
}

std::string OneDecimal(double value)
{
    // Adding 0 turns a negative zero into a positive one, which would otherwise print as "-0.0".
    return fmt::format("{:.1f}", RoundHalfEven(value, 1) + 0);
}

// Hours are not wrapped at a day, so 90000 seconds read as 25 hours.
hh_mm_ss<seconds> ClockOf(float duration)
{
    return hh_mm_ss(seconds(TruncateToInt(duration)));
}

} // namespace

std::string StringUtility::GetColoredString(std::string_view content, Color color, bool bold)
{
    const std::string colored = fmt::format("<color=#{}>{}</color>", color.Hex(), content);
    return bold ? fmt::format("<b>{}</b>", colored) : colored;
}

std::string StringUtility::GetShortenStringValue(float value, bool longValue, bool isCost)
{
    if (value == 0 && isCost)
        return Locale::GetText("SID_FREE");
    // Has to come before the thousands, which would otherwise take infinity and the largest float.
    if (CheckIsNaN(value) || value == LARGEST)
        return Locale::GetText("SID_VERY_MUCH");
    // From here on `longValue` has no effect: 1001 gives "1 K" and 2500 gives "2.5 K".
    if (value >= 1001)
        return WithoutTrailingZeros(OneDecimal(value / 1000.0)) + " K";
    return longValue ? OneDecimal(value) : WithoutTrailingZeros(OneDecimal(value));
}

std::string StringUtility::DurationToTimeNumber(float duration)
{
    const auto clock = ClockOf(duration);
    const std::string text = fmt::format("{:02}:{:02}", clock.minutes().count(), clock.seconds().count());
    return clock.hours() >= 1h ? fmt::format("{:02}:{}", clock.hours().count(), text) : text;
}

std::string StringUtility::DurationToTime(float duration, bool onlyTime)
{
    const auto clock = ClockOf(duration);
    if (onlyTime && clock.hours() < 1h)
        return DurationToTimeNumber(duration);
    std::string text;
    if (clock.hours() > 0h)
        text += fmt::format("{}h ", clock.hours().count());
    if (clock.minutes() > 0min)
        text += fmt::format("{}min ", clock.minutes().count());
    // Seconds appear only when there are neither hours nor minutes: 65 gives "1min " and 42 gives
    // "42s ".
    return text.empty() ? fmt::format("{}s ", clock.seconds().count()) : text;
}

std::string StringUtility::TimeSpanToString(seconds timeSpan)
{
    const days wholeDays = duration_cast<days>(timeSpan);
    // The days are taken out first, or the hours would run past 23. Left-over seconds are dropped:
    // 97627 is one day and 11227 seconds, written "01:03:07".
    const hh_mm_ss rest(timeSpan - wholeDays);
    return fmt::format("{:02}:{:02}:{:02}", wholeDays.count(), rest.hours().count(), rest.minutes().count());
}

std::string StringUtility::SerializeTime(WallTime dateTime)
{
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(dateTime.time_since_epoch().count(), Qt::UTC);
    std::string text = time.toString(ROUND_TRIP_FORMAT).toStdString();
    Log::Info("{}", text);
    return text;
}

WallTime StringUtility::DeserializeTime(std::string_view dateTimeString)
{
    const QDateTime time = QDateTime::fromString(ToQt(dateTimeString), Qt::ISODateWithMs);
    // Qt accepts several ISO forms, so the parsed time is written out again and must equal the
    // input exactly. A text without the seven decimals may parse, yet is refused here.
    if (!time.isValid() || time.toUTC().toString(ROUND_TRIP_FORMAT) != ToQt(dateTimeString))
        throw std::invalid_argument(fmt::format("Not a time: {}", dateTimeString));
    return WallTime(milliseconds(time.toMSecsSinceEpoch()));
}

bool StringUtility::CheckIsNaN(float value)
{
    // Wider than its name: infinities and the lowest float count too. The largest float does not,
    // so GetShortenStringValue tests for that itself.
    return !std::isfinite(value) || value == -LARGEST;
}

std::string PlainNumber(float value)
{
    // Sums of fractions drift in a float's last digits, which a player should never see.
    return WithoutTrailingZeros(fmt::format("{:.3f}", value));
}

std::string Replace(std::string text, std::string_view placeholder, std::string_view value)
{
    // An empty placeholder is found at every position, so the loop would never end.
    if (placeholder.empty())
        return text;
    // The search goes on behind the inserted text, so a value that contains the placeholder is not
    // filled in again.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starting with one piece makes an empty text give one empty string, and "a,,b" split at
    // commas give three pieces.
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

std::string ToUpper(std::string_view text)
{
    // Turkish keeps the dot on its capital i.
    const bool isTurkish = Locale::Get() && Locale::Get()->CurrentLanguage() == ELang::TR;
    return QLocale(isTurkish ? QLocale::Turkish : QLocale::C).toUpper(ToQt(text)).toStdString();
}

std::string ToLower(std::string_view text)
{
    return ToQt(text).toLower().toStdString();
}
