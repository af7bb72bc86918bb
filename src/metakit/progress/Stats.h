#pragma once

#include "engine/records/SerializableDictionary.h"
#include "engine/scene/Component.h"
#include "metakit/Timestamp.h"

#include <optional>
#include <string>

/// Named numbers and texts about the player. An empty id stores nothing; an absent one reads as 0 or "".
struct StatsData {
    SerializableDictionary<std::string, float> fData;
    SerializableDictionary<std::string, std::string> sData;

    /// A new player's record, which knows when it was made.
    static StatsData New();

    /// Each returns what it has stored.
    float SetFloatStat(const std::string& id, float value);
    std::string SetStringStat(const std::string& id, std::string value);
    float DeltaStat(const std::string& id, float delta) { return SetFloatStat(id, GetFloat(id) + delta); }

    float GetFloat(const std::string& id) const;
    std::string GetString(const std::string& id) const;

    bool operator==(const StatsData&) const = default;
};
BOOST_DESCRIBE_STRUCT(StatsData, (), (fData, sData))

/// Holds the stats record, and saves it only when asked. Before BeginPlay everything reads as 0, "" or the zero date.
class Stats final : public Component {
public:
    static constexpr const char* DEFAULT_SAVE_KEY = "DefaultStatsSaveKey";

    std::optional<StatsData> data;

    void BeginPlay(const std::string& saveKey);

    /// With the given record, or a new one, under the default key.
    void BeginPlay(std::optional<StatsData> record);

    static StatsData Load(const std::string& saveKey);
    void Save() const;

    /// Each returns the value as it will read back: a whole number is kept as a float, and a date to the second.
    int Set_INT(const std::string& key, int value);
    float Set_FLOAT(const std::string& key, float value);
    std::string Set_STRING(const std::string& key, std::string value);
    WallTime Set_DT(const std::string& key, WallTime dateTime);

    int Get_INT(const std::string& key) const;
    float Get_FLOAT(const std::string& key) const { return data ? data->GetFloat(key) : 0; }
    std::string Get_STR(const std::string& key) const { return data ? data->GetString(key) : ""; }
    WallTime Get_DT(const std::string& key) const { return Timestamp::Parse(Get_STR(key)).Value; }

private:
    std::string m_saveKey;
};
