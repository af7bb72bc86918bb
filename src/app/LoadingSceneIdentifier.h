#pragma once

#include "engine/core/EngineStatic.h"

/// Tells the gameplay scene whether it was opened the proper way.
class LoadingSceneIdentifier {
public:
    /// From the start of a game's loading until the menu is back.
    static bool LoadIsStarted() { return *_loadIsStarted; }
    static void SetLoadIsStarted(bool isStarted) { *_loadIsStarted = isStarted; }

    static bool GameInitialized() { return *_gameInitialized; }
    static void SetGameInitialized(bool isInitialized) { *_gameInitialized = isInitialized; }

private:
    static inline EngineStatic<bool> _loadIsStarted;
    static inline EngineStatic<bool> _gameInitialized;
};
