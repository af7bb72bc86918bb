#pragma once

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/records/Records.h"
#include "framework/storage/SaveKeys.h"
#include "framework/utilities/LocalTime.h"

#include <optional>
#include <string>

/// What the app remembers about its player in the preferences store.
class Persistence {
public:
    static constexpr const char* DTFormat = "MM/dd/yyyy HH:mm";
    static constexpr const char* DTFormatSec = "MM/dd/yyyy HH:mm:ss";

    static int ELang() { return Preferences::GetInt(SaveKeys::LANG); }
    static int Vibration() { return Preferences::GetInt(SaveKeys::VIBRATION); }
    static int Sounds() { return Preferences::GetInt(SaveKeys::SOUNDS, 1); }
    static int BGMusic() { return Preferences::GetInt(SaveKeys::MUSIC, 1); }
    static void SetELang(int lang) { Preferences::SetInt(SaveKeys::LANG, lang); }
    static void SetVibration(int isOn) { Preferences::SetInt(SaveKeys::VIBRATION, isOn); }
    static void SetSounds(int isOn) { Preferences::SetInt(SaveKeys::SOUNDS, isOn); }
    static void SetBGMusic(int isOn) { Preferences::SetInt(SaveKeys::MUSIC, isOn); }

    static bool IsFirstTimePlaying() { return !Preferences::HasKey(SaveKeys::LAST_ACTIVE_TIME); }
    static LocalTime GetLastActiveTime();
    static void SetLastActiveTime();

    /// MINIMUM_DATE for a text that is empty or no time.
    static LocalTime GetTimeFromPersist(const std::string& a_dtString, bool a_saveSeconds);
    static LocalTime GetTimeFromPersistByKey(const std::string& a_key, bool a_saveSeconds);
    static void SaveTimeToPersist(const std::string& a_key, LocalTime a_dt, bool a_saveSeconds);

    /// Counts a visit in its hour of the day, unless the last one counted is less than half an hour old.
    static void AddVisitedTime(LocalTime time);

    /// The hour with the most visits, the earliest of equals.
    static int GetMostVisitedTime();

    /// This install's identifier, made on first use, followed by the content's suffix.
    static std::string CryptoKey();

    template <class T>
    static void SaveEncrypted(const std::string& a_key, const T& a_data)
    {
        WriteScrambled(a_key, ToJson(a_data));
    }

    /// A plain value that an earlier version left under the bare key comes first. What cannot be read counts as absent.
    template <class T>
    static T GetEncrypted(const std::string& a_key, T a_defaultValue)
    {
        if (std::optional<T> plain = ReadPlain<T>(a_key))
            return std::move(*plain);
        try {
            if (const std::optional<std::string> json = ReadScrambled(a_key))
                return FromJson<T>(*json, a_key);
        } catch (const std::runtime_error& error) {
            Log::Error("{}", error.what());
        }
        return a_defaultValue;
    }

private:
    template <class T>
    static std::optional<T> ReadPlain(const std::string& key)
    {
        const std::string json = Preferences::GetString(key);
        try {
            if (!json.empty())
                return FromJson<T>(json, key);
        } catch (const RecordError& error) {
            Log::Info("{}", error.what());
        }
        return std::nullopt;
    }

    static std::optional<std::vector<int>> ReadVisits();
    static std::optional<std::string> ReadScrambled(const std::string& key);
    static void WriteScrambled(const std::string& key, std::string json);
};
