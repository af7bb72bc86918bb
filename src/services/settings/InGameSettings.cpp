/*
 * Keeps the player's switches in one static record, empty until Load has run. Getters and setters
 * go through Switches, which throws before then, and each setter writes the whole record to its
 * file.
 */
#include "services/settings/InGameSettings.h"

#include "engine/core/EngineStatic.h"
#include "framework/storage/JsonSerrializer.h"
#include "services/settings/SavePathsSettings.h"

namespace {

EngineStatic<std::optional<SettingsData>> settingsData;

SettingsData& Switches()
{
    if (!*settingsData)
        throw std::logic_error("The player's switches have not been read yet");
    return **settingsData;
}

} // namespace

void InGameSettings::Load()
{
    // A repeated call must not replace the switches in use.
    if (*settingsData)
        return;
    bool isLoaded = false;
    *settingsData = JsonSerrializer<SettingsData>::DeserializerClass(GetSaveName(), isLoaded);
    // Without a readable file all three start switched on, although the record's own defaults are
    // off, and the file is written at once.
    if (!isLoaded) {
        Switches() = {true, true, true};
        Save();
    }
}

void InGameSettings::Save()
{
    JsonSerrializer<SettingsData>::SerializeClass(Switches(), GetSaveName());
    // Repeated on each save, but only the first call adds an entry.
    SavePathsSettings::AddPath(GetSavePath(), GetSaveName());
}

bool InGameSettings::MusicActive()
{
    return Switches().MusicActive;
}

bool InGameSettings::SoundActive()
{
    return Switches().SoundActive;
}

bool InGameSettings::HapticActive()
{
    return Switches().HapticActive;
}

void InGameSettings::SetMusic(bool isActive)
{
    Switches().MusicActive = isActive;
    Save();
}

void InGameSettings::SetSound(bool isActive)
{
    Switches().SoundActive = isActive;
    Save();
}

void InGameSettings::SetHaptic(bool isActive)
{
    Switches().HapticActive = isActive;
    Save();
}
