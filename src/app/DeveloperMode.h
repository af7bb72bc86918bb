#pragma once

#include "engine/core/EngineStatic.h"

/// Whether the screens offer their cheats. The developer tools switch it; the screens only read it.
class DeveloperMode {
public:
    static bool IsActive() { return *_isActive; }
    static void SetActive(bool isActive) { *_isActive = isActive; }

private:
    static inline EngineStatic<bool> _isActive;
};
