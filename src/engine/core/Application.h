#pragma once

#include "engine/core/CallbackList.h"

#include <filesystem>
#include <string>

/// What the game knows of, and asks of, the device that it runs on.
struct Application {
    static Application& Get();

    std::filesystem::path DataFolder;
    std::string SystemLanguage = "en"; ///< A two-letter code.
    bool IsDevelopment = false;
    int TargetFrameRate = 60; ///< 0 lifts the cap.
    bool KeepsScreenAwake = false;

    bool HasFocus = true;
    CallbackList<bool> FocusChanged;
    CallbackList<bool> PauseChanged;

    /// Raised by the game and answered by the platform.
    CallbackList<const std::string&> UrlRequested;
    CallbackList<const std::filesystem::path&> ScreenshotRequested;

    /// The game pauses when it loses the focus and resumes when it regains it.
    void SetFocus(bool hasFocus);
};
