#pragma once

#include "engine/scene/Component.h"

/// Whose axes a turn is about.
enum class Space { World, Self };

/// Turns an object further by the given angles in degrees.
void TurnBy(SceneObject& object, Vec3 degrees, Space space);

/// Keeps its object turning.
class Rotate final : public Component {
public:
    Vec3 RotateSpeed{0}; ///< Degrees a second about each axis.
    ::Space Space = ::Space::World;
    bool ignoreTimescale = false;

private:
    void Start() override;
    void Update() override;
};

/// Turns its object once.
class RotateOnStart final : public Component {
public:
    bool bRandomBetween = false;        ///< By random angles from 0 up to the given ones.
    bool bUseNegativesInRandom = false; ///< And as far the other way.
    Vec3 Angles{0};
    ::Space Space = ::Space::World;

private:
    void Start() override;
};
