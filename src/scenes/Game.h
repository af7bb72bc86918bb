#pragma once

#include "engine/Engine.h"

#include <QSize>

#include <memory>
#include <optional>
#include <string>

class AudioDevice;
class GameWindow;

struct GameOptions {
    EngineOptions Engine;
    QSize WindowSize{540, 960};
    std::string Language; ///< A two-letter code; the system's when empty.
    bool HasSound = true;
    bool HasDeveloperTools = false;
    bool OpensTreeEditor = false;
};

/// The whole game: the engine, the window, the devices and the scenes. Its first step opens the loader scene.
/// It needs a QGuiApplication, and throws RecordError for broken content.
class Game {
public:
    explicit Game(const GameOptions& options);
    ~Game();

    void Step(float realSeconds) { _engine->Step(realSeconds); }
    GameWindow& Window() const { return *_window; }

private:
    std::unique_ptr<AudioDevice> _audio;
    std::unique_ptr<GameWindow> _window;
    /// Last, so that the scenes end while their devices still exist.
    std::optional<Engine> _engine;
};
