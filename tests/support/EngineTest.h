#pragma once

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

/// A test with an engine of its own on an empty data folder. It fails on any fault that it did not take.
class EngineTest : public testing::Test, public Mortal {
protected:
    static constexpr float FRAME = 1.0F / 60;

    EngineTest() { Restart(); }
    ~EngineTest() override
    {
        _engine.reset();
        EXPECT_THAT(_faults, testing::IsEmpty());
    }

    /// Quits and starts again on the same data folder.
    void Restart()
    {
        _engine.emplace(EngineOptions{.DataFolder = DataFolder(), .Seed = 1});
        Log::SetEchoLevel(LogLevel::Nothing);
        Log::Written().Subscribe(*this, [this](LogLevel level, std::string_view message) {
            if (level >= LogLevel::Error)
                (level == LogLevel::Fault ? _faults : _errors).emplace_back(message);
        });
    }

    void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            _engine->Step(FRAME);
    }

    void Wait(float realSeconds) { Step(static_cast<int>(std::lround(realSeconds / FRAME))); }

    std::filesystem::path DataFolder() const { return _folder.path().toStdString(); }
    std::vector<std::string> TakeFaults() { return std::exchange(_faults, {}); }
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

private:
    QTemporaryDir _folder;
    std::vector<std::string> _faults;
    std::vector<std::string> _errors;
    std::optional<Engine> _engine;
};
