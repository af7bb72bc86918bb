#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

/// A behaviour on a scene object, made by SceneObject::Add.
class Component : public Behaviour {
public:
    /// From Awake on.
    SceneObject& Object() const { return *_object; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

protected:
    /// Moves, turns or scales an object; Tween::StopAll(object) stops it.
    Tween TweenPosition(SceneObject& object, Vec3 to, float seconds);
    Tween TweenLocalPosition(SceneObject& object, Vec3 to, float seconds);
    Tween TweenRotation(SceneObject& object, Quat to, float seconds);
    Tween TweenLocalRotation(SceneObject& object, Quat to, float seconds);
    Tween TweenScale(SceneObject& object, Vec3 to, float seconds);

private:
    friend class SceneObject;

    bool IsHostActive() const override { return _object->IsActiveInScene(); }

    SceneObject* _object = nullptr;
};
