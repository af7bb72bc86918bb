/*
 * Shades a normal in three bands by its cosine to the sun; night tints the bands' colours and
 * leaves their edges alone.
 */
#include "engine/models/Lighting.h"

namespace {

constexpr Vec3 MOONLIGHT{0.79F, 0.84F, 1.0F};

} // namespace

Lighting Lighting::AtNight(float night)
{
    const Vec3 tint = glm::mix(Vec3{1}, MOONLIGHT, night);
    Lighting lighting;
    lighting.Shade *= tint;
    lighting.Half *= tint;
    lighting.Full *= tint;
    return lighting;
}

Vec3 Lighting::On(Vec3 normal) const
{
    const float facing = glm::dot(normal, ToSun);
    Vec3 light = glm::mix(Shade, Half, glm::smoothstep(BandEdges.x, BandEdges.y, facing));
    // The second blend starts above the end of the first, so a cosine of 0.3 gets plain Half.
    light = glm::mix(light, Full, glm::smoothstep(BandEdges.z, BandEdges.w, facing));
    // Level ground is the reference: it shows its paint unchanged.
    return light * (1 + Relief * (facing - ToSun.y));
}
