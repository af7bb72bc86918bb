/*
 * Saves the window's image as a PNG in the data folder when the configured key is pressed. Awake
 * subscribes to key presses, and TakeScreenshot checks the settings, asks GetScreenPath for a free
 * name and writes the picture. Files are numbered up to a limit, and an existing one is not chosen
 * again.
 */
#include "devtools/overlays/ScreenshotTaker.h"

#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/ui/base/UiRoot.h"

#include <QQuickWindow>

namespace {

const Tuning<ScreenshotTakerSettings> SETTINGS(ScreenshotTakerSettings::NAME);

} // namespace

void ScreenshotTaker::Awake()
{
    Input::Get().KeyPressed.Subscribe(*this, [](const std::string& key) {
        if (key == SETTINGS->ScreenKey)
            TakeScreenshot();
    });
}

void ScreenshotTaker::TakeScreenshot()
{
    if (!SETTINGS->Enabled)
        return;
    const std::filesystem::path path = GetScreenPath();
    std::filesystem::create_directories(path.parent_path());
    if (UiRoot::Get().Screen().window()->grabWindow().save(path.c_str()))
        Log::Info("Screenshot created at path: {}", path.string());
    else
        Log::Error("{}: the screenshot cannot be written", path.string());
}

std::filesystem::path ScreenshotTaker::GetScreenPath()
{
    // Tries numbers from 0 and takes the first gap. With a limit of 3 and files 0 and 2 on disk,
    // the result is Screenshot_1.png; with 0, 1 and 2 present it throws. A limit of 0 skips the
    // loop and throws at once.
    for (int index = 0; index < SETTINGS->MaxScreensCount; ++index) {
        // SavePath is joined to the file name as plain text, so it must bring its own separator:
        // "Shots/" gives Shots/Screenshot_0.png.
        std::filesystem::path path = GetPath(SETTINGS->SavePath + fmt::format("Screenshot_{0}.png", index));
        if (!std::filesystem::exists(path))
            return path;
    }
    throw std::runtime_error(fmt::format(
        "Screens count more then {0}. You must to delete them or copy to other folder.", SETTINGS->MaxScreensCount));
}

std::filesystem::path ScreenshotTaker::GetPath(const std::string& path)
{
    return Application::Get().DataFolder / path;
}
