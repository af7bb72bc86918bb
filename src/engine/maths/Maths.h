#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 UP{0, 1, 0};
inline constexpr Quat NO_ROTATION{1, 0, 0, 0};

struct Ray {
    Vec3 Origin{0};
    Vec3 Direction{0, 0, 1}; ///< Of length 1.
};

inline float Clamp01(float value)
{
    return std::clamp(value, 0.0F, 1.0F);
}

/// Cuts the fraction off. Values beyond int's range give its nearest end, and not-a-number gives 0.
int TruncateToInt(double value);

/// Rounds to the given number of decimals, halves to the even neighbour.
double RoundHalfEven(double value, int decimals = 0);

/// Steps towards the target and lands on it exactly.
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// The rotation of the given angles in degrees, applied about Z, then X, then Y.
Quat Euler(Vec3 degrees);

/// The rotation that turns +Z, which is forward for every object, along the direction.
Quat LookRotation(Vec3 direction, Vec3 up = UP);

float DegreesBetween(Quat a, Quat b);
