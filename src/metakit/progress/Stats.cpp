/*
 * Keeps a player's named numbers and texts in memory, and stores whole numbers and dates as those
 * two kinds. BeginPlay has to come first, because it supplies both the record and the key that
 * Save writes to. Later changes stay in memory until Save is called.
 */
#include "metakit/progress/Stats.h"

#include "framework/storage/Persistence.h"

namespace {

std::string DateText(WallTime dateTime)
{
    // Rounds down to the whole second, so 12:00:05.9 gives the text for 12:00:05.
    return Timestamp{std::chrono::floor<std::chrono::seconds>(dateTime)}.ToString();
}

} // namespace

StatsData StatsData::New()
{
    return {.fData = {{"Placeholder", 123}}, .sData = {{"DateTime_Created", DateText(Time::Wall())}}};
}

float StatsData::SetFloatStat(const std::string& id, float value)
{
    return id.empty() ? 0 : fData.Set(id, value);
}

std::string StatsData::SetStringStat(const std::string& id, std::string value)
{
    return id.empty() ? "" : sData.Set(id, std::move(value));
}

float StatsData::GetFloat(const std::string& id) const
{
    // An absent id counts as 0, so DeltaStat with 5 on a new id stores 5.
    return fData.ContainsKey(id) ? fData[id] : 0;
}

std::string StatsData::GetString(const std::string& id) const
{
    return sData.ContainsKey(id) ? sData[id] : "";
}

void Stats::BeginPlay(const std::string& saveKey)
{
    m_saveKey = saveKey;
    data = Load(saveKey);
}

void Stats::BeginPlay(std::optional<StatsData> record)
{
    m_saveKey = DEFAULT_SAVE_KEY;
    data = record ? std::move(*record) : StatsData::New();
}

StatsData Stats::Load(const std::string& saveKey)
{
    return Persistence::GetEncrypted(saveKey, StatsData::New());
}

void Stats::Save() const
{
    if (data)
        Persistence::SaveEncrypted(m_saveKey, *data);
}

int Stats::Set_INT(const std::string& key, int value)
{
    // A float holds every whole number exactly only up to 16777216, so 16777217 is stored and
    // returned as 16777216.
    Set_FLOAT(key, static_cast<float>(value));
    return Get_INT(key);
}

float Stats::Set_FLOAT(const std::string& key, float value)
{
    return data ? data->SetFloatStat(key, value) : 0;
}

std::string Stats::Set_STRING(const std::string& key, std::string value)
{
    return data ? data->SetStringStat(key, std::move(value)) : "";
}

WallTime Stats::Set_DT(const std::string& key, WallTime dateTime)
{
    Set_STRING(key, DateText(dateTime));
    return Get_DT(key);
}

int Stats::Get_INT(const std::string& key) const
{
    // Ties go to the even number: a stored 2.5 reads as 2, and 3.5 as 4.
    return TruncateToInt(RoundHalfEven(Get_FLOAT(key)));
}
