/*
 * Turns objects by Euler angles, each frame or once at the start, with TurnBy doing the work for
 * both.
 */
#include "framework/behaviours/Rotate.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"

void TurnBy(SceneObject& object, Vec3 degrees, Space space)
{
    // The order of the factors picks the axes: a turn on the right is about the object's own, on
    // the left about the world's. Normalizing keeps rounding errors from piling up over many
    // frames.
    if (space == Space::Self)
        object.SetLocalRotation(glm::normalize(object.LocalRotation() * Euler(degrees)));
    else
        object.SetRotation(glm::normalize(Euler(degrees) * object.Rotation()));
}

void Rotate::Start()
{
    EnableUpdate();
    // A speed set after this needs the component enabled again.
    if (RotateSpeed == Vec3{0})
        SetEnabled(false);
}

void Rotate::Update()
{
    TurnBy(Object(), RotateSpeed * (ignoreTimescale ? Time::RealDelta() : Time::Delta()), Space);
}

void RotateOnStart::Start()
{
    const auto angle = [this](float most) {
        // Drawn separately for each axis: 30 gives 0 to 30, or -30 to 30 with negatives.
        return bRandomBetween ? Random::Looks().Range(bUseNegativesInRandom ? -most : 0, most) : most;
    };
    TurnBy(Object(), {angle(Angles.x), angle(Angles.y), angle(Angles.z)}, Space);
}
