#pragma once

#include "engine/scene/Listed.h"

#include <vector>

/// A circle in the x-y plane that moves and scales with its object. A trigger tells when another one enters it.
class Collider2D final : public Listed<Collider2D> {
public:
    enum class Role { Body, Trigger };

    struct Box {
        Vec2 Min;
        Vec2 Max;
    };

    explicit Collider2D(float radius, Role role = Role::Body) : _radius(radius), _role(role) {}

    /// Raised in the late update of the frame in which the two begin to overlap.
    CallbackList<Collider2D&> TriggerEntered;

    Box Bounds() const;

    /// From now on the two never meet.
    static void IgnoreCollision(Collider2D& one, Collider2D& other);

private:
    void Awake() override { EnableLateUpdate(_role == Role::Trigger); }
    void OnDisable() override;
    void LateUpdate() override;

    Vec2 Centre() const { return Object().Position(); }
    float WorldRadius() const;
    bool Meets(const Collider2D& other) const;

    float _radius;
    Role _role;
    std::vector<Handle<Collider2D>> _inside;
    std::vector<Handle<Collider2D>> _ignored;
};
