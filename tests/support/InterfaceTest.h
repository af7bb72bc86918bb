#pragma once

#include "engine/core/Log.h"
#include "harness/GameDriver.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <optional>

/// A test of the real game with its real screens, without a window, on an empty data folder.
/// It fails on any fault or QML warning.
class InterfaceTest : public testing::Test, public Mortal {
protected:
    ~InterfaceTest() override
    {
        _game.reset();
        EXPECT_THAT(_faults, testing::IsEmpty());
    }

    /// Starts the game, or quits and starts it again. Settings assets can be changed before its first step.
    GameDriver& Launch(GameOptions options = {.Engine{.Seed = 1}, .Language = "en"})
    {
        options.Engine.DataFolder = DataFolder();
        _game.emplace(options);
        Log::Written().Subscribe(*this, [this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Fault)
                _faults.emplace_back(message);
        });
        return *_game;
    }

    void Quit() { _game.reset(); }
    GameDriver& Driver() { return _game.value(); }
    std::filesystem::path DataFolder() const { return _folder.path().toStdString(); }

private:
    QTemporaryDir _folder;
    std::vector<std::string> _faults;
    std::optional<GameDriver> _game;
};
