#pragma once

#include "engine/scene/Component.h"
#include "metakit/attributes/AttributeModifier.h"

#include <vector>

class Collider2D;

/// An area that applies its modifiers to everything that enters it. Leaving undoes nothing.
class ApplyAttributeMFsOnTrigger2D final : public Component {
public:
    explicit ApplyAttributeMFsOnTrigger2D(Collider2D& area);

    /// Scales the whole object, and with it an area of radius 1, to the radius.
    void Init(float radius, std::vector<AttributeModifier> modifiers);
    void Init(float radius, AttributeModifier modifier) { Init(radius, std::vector{modifier}); }

private:
    void Awake() override;
    void OnEntered(const Collider2D& other) const;

    Handle<Collider2D> MyCollider;
    std::vector<AttributeModifier> m_mfs;
};
