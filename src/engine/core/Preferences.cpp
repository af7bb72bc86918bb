/*
 * Keeps the preferences in memory as three tables, one for each type of value. The first access
 * reads the file, setters and DeleteKey change the tables and mark them as changed, and Flush
 * writes them back if they are marked. The tables and the mark are engine statics, so changes that
 * were not flushed before a reset are lost.
 */
#include "engine/core/Preferences.h"

#include "engine/core/Application.h"
#include "engine/core/EngineStatic.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/records/Records.h"

namespace {

template <class T>
using Table = SerializableDictionary<std::string, T>;

struct PreferencesData {
    Table<int> Integers;
    Table<float> Floats;
    Table<std::string> Strings;
};
BOOST_DESCRIBE_STRUCT(PreferencesData, (), (Integers, Floats, Strings))

EngineStatic<std::optional<PreferencesData>> loaded;
EngineStatic<bool> hasChanged;

std::filesystem::path FilePath()
{
    // Built anew on each call, so DataFolder must be set before the first preference is used.
    return Application::Get().DataFolder / Preferences::FILE_NAME;
}

PreferencesData ReadStore()
{
    const std::optional<std::string> text = ReadFile(FilePath());
    try {
        // A file that is missing or cannot be read gives empty tables, without an error.
        return text ? FromJson<PreferencesData>(*text, Preferences::FILE_NAME) : PreferencesData{};
    } catch (const RecordError& error) {
        Log::Error("{}", error.what());
        // Moved aside, because the next Flush would otherwise write over what the player had.
        KeepAsCorrupt(FilePath());
        return {};
    }
}

PreferencesData& Store()
{
    // An empty optional means not yet read, which differs from read and found empty.
    if (!*loaded)
        *loaded = ReadStore();
    return **loaded;
}

template <class T>
T ValueOr(const Table<T>& table, const std::string& key, const T& fallback)
{
    const T* value = table.Find(key);
    return value ? *value : fallback;
}

/// A key holds one value, of one type.
template <class T>
void Put(Table<T>& table, const std::string& key, T value)
{
    // The key may still be in a table of another type. After SetInt("a", 1), SetFloat("a", 2)
    // finds no "a" among the floats, deletes the integer and then stores the float, so GetInt("a")
    // gives its fallback.
    if (!table.ContainsKey(key))
        Preferences::DeleteKey(key);
    table.Set(key, std::move(value));
    *hasChanged = true;
}

} // namespace

int Preferences::GetInt(const std::string& key, int fallback)
{
    return ValueOr(Store().Integers, key, fallback);
}

float Preferences::GetFloat(const std::string& key, float fallback)
{
    return ValueOr(Store().Floats, key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback)
{
    return ValueOr(Store().Strings, key, fallback);
}

void Preferences::SetInt(const std::string& key, int value)
{
    Put(Store().Integers, key, value);
}

void Preferences::SetFloat(const std::string& key, float value)
{
    Put(Store().Floats, key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value)
{
    Put(Store().Strings, key, value);
}

bool Preferences::HasKey(const std::string& key)
{
    return Store().Integers.ContainsKey(key) || Store().Floats.ContainsKey(key) || Store().Strings.ContainsKey(key);
}

void Preferences::DeleteKey(const std::string& key)
{
    *hasChanged |= HasKey(key);
    Store().Integers.RemoveAtKey(key);
    Store().Floats.RemoveAtKey(key);
    Store().Strings.RemoveAtKey(key);
}

void Preferences::Flush()
{
    // The mark is cleared before the write, so a failing disk is logged once for each batch of
    // changes and not on each call.
    if (!std::exchange(*hasChanged, false))
        return;
    try {
        WriteFileAtomically(FilePath(), ToJson(Store(), JsonLayout::Pretty));
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
}
