/*
 * Keeps times, visit counts and scrambled records as strings in the preferences store. Visits are
 * one JSON list of 24 hourly counters, and the last active time doubles as the moment of the last
 * counted visit. Scrambled values lie under their key plus an ending, and stay readable only while
 * both the stored identifier and the configured suffix are unchanged.
 */
#include "framework/storage/Persistence.h"

#include "engine/assets/Assets.h"
#include "framework/storage/XOREncryption.h"

#include <QUuid>

#include <algorithm>

namespace {

constexpr size_t HOURS_IN_A_DAY = 24;
constexpr int DEFAULT_VISIT_HOUR = 11;
constexpr std::chrono::minutes TIME_BETWEEN_VISITS{30};
constexpr const char* SCRAMBLED_KEY_ENDING = "_cr";

struct PersistenceSettings {
    std::string KeySuffix; ///< Changing it makes every value that players have stored unreadable.
};
BOOST_DESCRIBE_STRUCT(PersistenceSettings, (), (KeySuffix))

const Tuning<PersistenceSettings> SETTINGS("services/Persistence");

struct VisitedTimesWrapper {
    std::vector<int> visitedTimes;
};
BOOST_DESCRIBE_STRUCT(VisitedTimesWrapper, (), (visitedTimes))

const char* FormatOf(bool withSeconds)
{
    return withSeconds ? Persistence::DTFormatSec : Persistence::DTFormat;
}

} // namespace

LocalTime Persistence::GetLastActiveTime()
{
    return GetTimeFromPersistByKey(SaveKeys::LAST_ACTIVE_TIME, false);
}

void Persistence::SetLastActiveTime()
{
    SaveTimeToPersist(SaveKeys::LAST_ACTIVE_TIME, LocalNow(), false);
}

LocalTime Persistence::GetTimeFromPersist(const std::string& a_dtString, bool a_saveSeconds)
{
    // Returns before parsing, so that an empty text logs no error.
    if (a_dtString.empty())
        return MINIMUM_DATE;
    const std::optional<LocalTime> time = ParseTime(a_dtString, FormatOf(a_saveSeconds));
    if (!time)
        Log::Info("Error parsing Time!");
    return time.value_or(MINIMUM_DATE);
}

LocalTime Persistence::GetTimeFromPersistByKey(const std::string& a_key, bool a_saveSeconds)
{
    return GetTimeFromPersist(Preferences::GetString(a_key), a_saveSeconds);
}

void Persistence::SaveTimeToPersist(const std::string& a_key, LocalTime a_dt, bool a_saveSeconds)
{
    Preferences::SetString(a_key, FormatTime(a_dt, FormatOf(a_saveSeconds)));
}

void Persistence::AddVisitedTime(LocalTime time)
{
    // The last active time is stored without seconds: a visit at 10:00:50 is kept as 10:00, and
    // the next one counts from 10:30:00. A visit dropped here does not move that time.
    if (LocalNow() - GetLastActiveTime() < TIME_BETWEEN_VISITS)
        return;
    // A missing or malformed list starts again as 24 zeros.
    VisitedTimesWrapper visits{ReadVisits().value_or(std::vector<int>(HOURS_IN_A_DAY))};
    int& count = visits.visitedTimes[HourOfDay(time)];
    // A full counter stays at its maximum, since signed overflow is undefined.
    if (count < std::numeric_limits<int>::max())
        ++count;
    Preferences::SetString(SaveKeys::VISITED_TIME, ToJson(visits));
    SetLastActiveTime();
}

int Persistence::GetMostVisitedTime()
{
    const std::optional<std::vector<int>> visits = ReadVisits();
    // The index in the list is the hour: counts 0, 5, 5 give 1, as max_element returns the first
    // of equals.
    return visits ? static_cast<int>(std::ranges::max_element(*visits) - visits->begin()) : DEFAULT_VISIT_HOUR;
}

std::string Persistence::CryptoKey()
{
    // The identifier is stored before it is used, so that later calls build the same key.
    if (Preferences::GetString(SaveKeys::USER_KEY).empty())
        Preferences::SetString(SaveKeys::USER_KEY, QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString());
    return Preferences::GetString(SaveKeys::USER_KEY) + SETTINGS->KeySuffix;
}

std::optional<std::vector<int>> Persistence::ReadVisits()
{
    const auto stored = ReadPlain<VisitedTimesWrapper>(SaveKeys::VISITED_TIME);
    // AddVisitedTime indexes the list by hour without a check of its own, so a list of another
    // length must not get through.
    if (!stored || stored->visitedTimes.size() != HOURS_IN_A_DAY)
        return std::nullopt;
    return stored->visitedTimes;
}

std::optional<std::string> Persistence::ReadScrambled(const std::string& key)
{
    const std::string scrambled = Preferences::GetString(key + SCRAMBLED_KEY_ENDING);
    if (scrambled.empty())
        return std::nullopt;
    return XOREncryption::Decrypt(scrambled, CryptoKey());
}

void Persistence::WriteScrambled(const std::string& key, std::string json)
{
    Preferences::SetString(key + SCRAMBLED_KEY_ENDING, XOREncryption::Encrypt(std::move(json), CryptoKey()));
    // GetEncrypted prefers a plain value under the bare key, so one left here would hide the value
    // just written.
    Preferences::DeleteKey(key);
}
