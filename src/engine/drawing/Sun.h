#pragma once

#include "engine/scene/Listed.h"

/// Marks the light rig. Turning it about its own Z axis passes the day; a scene without one stays at noon.
class Sun final : public Listed<Sun> {
public:
    /// 1 at noon, when the rig stands upright, and 0 at midnight.
    static float Daylight() { return Active().empty() ? 1 : (1 + (Active().back()->Object().Rotation() * UP).y) / 2; }
};
