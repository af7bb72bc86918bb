#include "engine/models/Placement.h"

Mat4 Placement(Vec3 move, Vec3 turn, Vec3 scale)
{
    const Vec3 sine = glm::sin(glm::radians(turn));
    const Vec3 cosine = glm::cos(glm::radians(turn));
    const Vec3 level{cosine.y, 0, -sine.y};
    const Vec3 upright{sine.y * sine.x, cosine.x, cosine.y * sine.x};
    const Vec3 forward{sine.y * cosine.x, -sine.x, cosine.y * cosine.x};
    const Vec3 right = level * cosine.z + upright * sine.z;
    const Vec3 up = upright * cosine.z - level * sine.z;
    return {Vec4(right * scale.x, 0), Vec4(up * scale.y, 0), Vec4(forward * scale.z, 0), Vec4(move, 1)};
}
