#pragma once

#include "engine/drawing/ParticleSystem.h"
#include "world/combat/Projectile.h"

/// A projectile's trail, on an object of its own so that it can die away after the hit.
class ProjectileFollower final : public Component {
public:
    ProjectileFollower(Projectile& projectile, ParticleSystem& trail) : _projectile(&projectile), _particleSystem(trail)
    {}

private:
    static constexpr float LINGER_SECONDS = 1;

    void Awake() override { StartRoutine(Follow()); }

    Routine Follow()
    {
        co_await Until{[this] { return !_projectile || _projectile->IsCharged(); }};
        if (_projectile && _projectile->Object().IsActive())
            _particleSystem.Play();
        while (_projectile) {
            Object().SetPosition(_projectile->Object().Position());
            co_await EndOfFrame{};
        }
        _particleSystem.Stop();
        co_await Seconds{LINGER_SECONDS};
        Object().Destroy();
    }

    Handle<Projectile> _projectile;
    ParticleSystem& _particleSystem;
};
