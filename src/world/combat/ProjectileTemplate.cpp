/*
 * Assembles a missile object, and a separate trail object if the template names one, for the
 * caller to launch.
 */
#include "world/combat/ProjectileTemplate.h"

#include "engine/drawing/Model.h"
#include "world/combat/BallisticProjectile.h"
#include "world/combat/ProjectileFollower.h"

Projectile& ProjectileTemplate::Create(Vec3 position, Quat rotation) const
{
    SceneObject& object = SceneObject::Create(Model.Name);
    object.SetPosition(position);
    object.SetRotation(rotation);
    object.Add<::Model>(Model);
    Projectile& projectile = object.Add<BallisticProjectile>(Curve, CurveMultiplier);
    // Raising OnComplete destroys the missile's object. UnitFight relies on this: its ranged
    // attack waits until its handle to the missile is empty.
    projectile.OnComplete.Subscribe(projectile, &Projectile::Kill);

    if (Trail) {
        SceneObject& trail = SceneObject::Create(Trail.Name);
        trail.Add<ProjectileFollower>(projectile, trail.Add<ParticleSystem>(Trail));
    }
    return projectile;
}
