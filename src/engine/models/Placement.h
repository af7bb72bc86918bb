#pragma once

#include "engine/maths/Maths.h"

/// The matrix that scales, turns (in degrees: Z, then X, then Y) and then moves.
Mat4 Placement(Vec3 move, Vec3 turn = Vec3{0}, Vec3 scale = Vec3{1});

inline Vec3 Placed(const Mat4& placement, Vec3 point)
{
    return placement * Vec4(point, 1);
}
