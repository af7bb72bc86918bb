#pragma once

#include "engine/scene/Component.h"

#include <filesystem>

struct ScreenshotTakerSettings {
    static constexpr const char* NAME = "scene/ScreenshotTaker";

    bool Enabled = true;
    std::string SavePath; ///< Inside the data folder.
    std::string ScreenKey;
    int MaxScreensCount = 0;
};
BOOST_DESCRIBE_STRUCT(ScreenshotTakerSettings, (), (Enabled, SavePath, ScreenKey, MaxScreensCount))

/// Saves a picture of the window at the press of a key.
class ScreenshotTaker final : public Component {
public:
    static void TakeScreenshot();
    /// The first free name. Throws when all are taken.
    static std::filesystem::path GetScreenPath();
    static std::filesystem::path GetPath(const std::string& path);

private:
    void Awake() override;
};
