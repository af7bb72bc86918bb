/*
 * Turns each fuzz input into the preferences file of a fresh data folder, starts an engine on it
 * and runs the parts of the game that read preferences early on. Problems are read from the fault
 * count afterwards, and a count above zero aborts the process, which is how the fuzzer learns that
 * an input failed.
 */
#include "engine/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "framework/storage/Persistence.h"
#include "framework/text/Locale.h"
#include "services/review/RateUsController.h"
#include "session/analytics/AnalyticsEventTool.h"
#include "session/setup/SessionSettingsContainer.h"

#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>

namespace {

/// Everything that the game does with the preferences between its start and its first new game.
void UsePreferences(Engine& engine)
{
    SceneObject& root = SceneObject::Create("Root");
    root.Add<Locale>(true).Init([](bool) {});

    Persistence::AddVisitedTime(Persistence::GetLastActiveTime());
    Persistence::GetMostVisitedTime();
    Persistence::SetLastActiveTime();

    const auto& rateUs = root.Add<RateUsController>([] { return Handle<RateUsPrompt>(); });
    rateUs.GetRateUsResult();
    rateUs.IsRateUsDelayElapsed();

    AnalyticsEventTool::SendNewGameEvent(SessionSettingsContainer{});
    for (int frame = 0; frame < 3; ++frame)
        engine.Step(1.0F / 60);
}

} // namespace

/// No preferences file, whatever it holds, keeps the game from starting.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    // One folder serves all inputs of the process, so each run overwrites the file of the run
    // before. The stream is a temporary that closes at the end of its statement, so the file is
    // complete before the engine starts.
    static const QTemporaryDir folder;
    const std::filesystem::path path = folder.path().toStdString();
    std::ofstream(path / Preferences::FILE_NAME, std::ios::binary) << std::string(data, data + size);

    Engine engine({.DataFolder = path});
    Log::SetEchoLevel(LogLevel::Fault);
    UsePreferences(engine);
    if (Faults::Count() > 0)
        std::abort();
    return 0;
}
