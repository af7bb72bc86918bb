/*
 * Converts between wall time, the player's local time and text. Local times carry no zone, so the
 * offset is added once, on conversion.
 */
#include "framework/utilities/LocalTime.h"

#include <QDateTime>
#include <QLocale>

using namespace std::chrono;

LocalTime ToLocalTime(WallTime time)
{
    // The offset is the one in force at that moment, so winter and summer dates may get different
    // ones.
    const seconds offset{QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count()).offsetFromUtc()};
    return LocalTime{time.time_since_epoch() + offset};
}

LocalTime LocalNow()
{
    return ToLocalTime(Time::Wall());
}

int HourOfDay(LocalTime time)
{
    // Flooring, unlike a cast, keeps the hour between 0 and 23 for times before 1970 too.
    return static_cast<int>(floor<hours>(time - floor<days>(time)).count());
}

// Both directions go through UTC, where no hour is skipped or repeated for summer time.

std::string FormatTime(LocalTime time, const char* format)
{
    const QDateTime dial = QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count(), Qt::UTC);
    return QLocale::c().toString(dial, QString(format)).toStdString();
}

std::optional<LocalTime> ParseTime(const std::string& text, const char* format)
{
    // The added zone makes Qt read the text as UTC.
    const QDateTime dial = QLocale::c().toDateTime(QString::fromStdString(text + " Z"), QString(format) + " t");
    if (!dial.isValid())
        return std::nullopt;
    return LocalTime{milliseconds{dial.toMSecsSinceEpoch()}};
}
