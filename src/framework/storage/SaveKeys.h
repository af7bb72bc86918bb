/*
 * Holds the strings that address stored preferences; a changed string no longer finds what was
 * saved under the old one.
 */
#pragma once

/// Keys of the preferences store.
struct SaveKeys {
    static constexpr const char* LANG = "LANG";
    // Its presence also tells IsFirstTimePlaying that the app was used before.
    static constexpr const char* LAST_ACTIVE_TIME = "LAST_ACTIVE_TIME";
    static constexpr const char* VISITED_TIME = "VISITED_TIME";
    static constexpr const char* USER_KEY = "MB280XGHJ";
    static constexpr const char* VIBRATION = "VibrOnOff";
    static constexpr const char* SOUNDS = "SFXOnOff";
    static constexpr const char* MUSIC = "BGMusicOnOff";
    static constexpr const char* QUESTS = "QUESTS";
};
