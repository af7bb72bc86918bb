#pragma once

#include "engine/maths/Maths.h"

#include <vector>

class JsonView;

/// Straight lines through points of rising x; level before the first point and after the last.
struct Curve {
    std::vector<Vec2> Points;

    float Evaluate(float x) const;
    void ReadFrom(const JsonView& json);
};
