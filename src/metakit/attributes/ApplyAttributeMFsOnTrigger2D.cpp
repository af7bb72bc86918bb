/*
 * Applies a stored list of modifiers to the AttributeSet of an object whose collider enters the
 * area. Objects without such a set are passed over. Awake subscribes to the collider, and the list
 * is read at each entry, so a later Init affects later entries.
 */
#include "metakit/attributes/ApplyAttributeMFsOnTrigger2D.h"

#include "engine/physics/Collider2D.h"
#include "metakit/attributes/AttributeSet.h"

ApplyAttributeMFsOnTrigger2D::ApplyAttributeMFsOnTrigger2D(Collider2D& area) : MyCollider(&area) {}

void ApplyAttributeMFsOnTrigger2D::Init(float radius, std::vector<AttributeModifier> modifiers)
{
    Object().SetLocalScale(Vec3{radius});
    m_mfs = std::move(modifiers);
}

void ApplyAttributeMFsOnTrigger2D::Awake()
{
    MyCollider->TriggerEntered.Subscribe(*this, &ApplyAttributeMFsOnTrigger2D::OnEntered);
}

void ApplyAttributeMFsOnTrigger2D::OnEntered(const Collider2D& other) const
{
    if (auto* attributes = other.Object().Get<AttributeSet>()) {
        // Loops over a copy, because applying a modifier raises events, and a listener that calls
        // Init would replace the list under the loop.
        for (const AttributeModifier& modifier : std::vector(m_mfs))
            attributes->ApplyAttributeModifier(modifier);
    }
}
