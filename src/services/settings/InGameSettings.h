#pragma once

#include <boost/describe.hpp>

struct SettingsData {
    bool MusicActive = false;
    bool SoundActive = false;
    bool HapticActive = false;

    static constexpr bool IS_VALUE_RECORD = true;
};
BOOST_DESCRIBE_STRUCT(SettingsData, (), (MusicActive, SoundActive, HapticActive))

/// The player's three switches. They are read once in a run, and every change is saved at once.
class InGameSettings {
public:
    static void Initialize() { Load(); }
    static void Load();
    static void Save();

    static bool MusicActive();
    static bool SoundActive();
    static bool HapticActive();
    static void SetMusic(bool isActive);
    static void SetSound(bool isActive);
    static void SetHaptic(bool isActive);

    static const char* GetSaveName() { return "Settings.json"; }
    static const char* GetRecommendedSavePath() { return GetSaveName(); }
    static const char* GetSavePath() { return "_Workspace/Saves/Settings/"; }
};
