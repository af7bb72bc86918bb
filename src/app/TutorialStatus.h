#pragma once

#include "engine/core/EngineStatic.h"

/// Whether the tutorial is leading the player, for everything that must keep quiet meanwhile.
class TutorialStatus {
public:
    static bool InProcess() { return *_inProcess; }
    static void SetInProcess(bool inProcess) { *_inProcess = inProcess; }

private:
    static inline EngineStatic<bool> _inProcess;
};
