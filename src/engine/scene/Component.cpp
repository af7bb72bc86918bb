/*
 * Moves, turns and scales scene objects over time. Each call reads the present pose as the start
 * and hands Tween a callback that blends towards the goal and writes through the matching setter.
 * The component is the owner and the object the target, so the motion ends when either of them
 * does.
 */
#include "engine/scene/Component.h"

namespace {

template <class T>
Tween TweenPose(Component& owner, SceneObject& object, void (SceneObject::*set)(T), T from, T to, float seconds)
{
    // The plain reference to the object holds, because a tween is no longer advanced once its
    // target is dead.
    return Tween::Start(owner, object, seconds, [&object, set, from, to](float progress) {
        if constexpr (std::is_same_v<T, Quat>)
            (object.*set)(glm::slerp(from, to, progress));
        else
            (object.*set)(glm::mix(from, to, progress));
    });
}

} // namespace

void Component::DestroyComponent()
{
    SceneObject::DestroyLater(*this);
}

Tween Component::TweenPosition(SceneObject& object, Vec3 to, float seconds)
{
    return TweenPose(*this, object, &SceneObject::SetPosition, object.Position(), to, seconds);
}

Tween Component::TweenLocalPosition(SceneObject& object, Vec3 to, float seconds)
{
    return TweenPose(*this, object, &SceneObject::SetLocalPosition, object.LocalPosition(), to, seconds);
}

Tween Component::TweenRotation(SceneObject& object, Quat to, float seconds)
{
    return TweenPose(*this, object, &SceneObject::SetRotation, object.Rotation(), to, seconds);
}

Tween Component::TweenLocalRotation(SceneObject& object, Quat to, float seconds)
{
    return TweenPose(*this, object, &SceneObject::SetLocalRotation, object.LocalRotation(), to, seconds);
}

Tween Component::TweenScale(SceneObject& object, Vec3 to, float seconds)
{
    return TweenPose(*this, object, &SceneObject::SetLocalScale, object.LocalScale(), to, seconds);
}
