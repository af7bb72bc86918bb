/*
 * Gathers the rounding, stepping and rotation helpers. The stepping functions share one pattern: a
 * target within reach is returned as it is, which also keeps a distance of 0 out of the division.
 */
#include "engine/maths/Maths.h"

#include <cmath>
#include <limits>

int TruncateToInt(double value)
{
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value))
        return 0;
    // The clamp comes first because converting a double beyond int's range is undefined.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

double RoundHalfEven(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // Halves go to even under the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives
    // 4.
    return std::nearbyint(value * scale) / scale;
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    const float distance = glm::distance(from, to);
    return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float degrees = DegreesBetween(from, to);
    // With 90 degrees to go and 30 allowed, this slerps a third of the way.
    return degrees <= maxDegrees ? to : glm::slerp(from, to, maxDegrees / degrees);
}

Quat Euler(Vec3 degrees)
{
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, UP) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
           glm::angleAxis(radians.z, Vec3{0, 0, 1});
}

Quat LookRotation(Vec3 direction, Vec3 up)
{
    constexpr float TINY = 1e-6F;
    if (glm::length(direction) < TINY)
        return NO_ROTATION;
    const Vec3 forward = glm::normalize(direction);
    // An up vector parallel to the direction leaves the roll undefined, so +Z stands in for it.
    const bool alongUp = glm::length(glm::cross(up, forward)) < TINY;
    return glm::quatLookAtLH(forward, alongUp ? Vec3{0, 0, 1} : up);
}

float DegreesBetween(Quat a, Quat b)
{
    const Quat difference = glm::conjugate(a) * b;
    const float sine = glm::length(Vec3{difference.x, difference.y, difference.z});
    // A quaternion and its negative are the same rotation; dropping the sign of w picks the
    // shorter angle, at most 180 degrees.
    return glm::degrees(2 * std::atan2(sine, std::abs(difference.w)));
}
