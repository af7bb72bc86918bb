/*
 * Goes through its list of colliders once, on waking, and switches off collisions between each two
 * of them.
 */
#pragma once

#include "engine/physics/Collider2D.h"

#include <vector>

/// Lets the colliders of a group pass through each other.
class IgnoreCollisions2D final : public Component {
public:
    explicit IgnoreCollisions2D(std::vector<Handle<Collider2D>> ignoreUs) : IgnoreUs(std::move(ignoreUs)) {}

private:
    void Awake() override
    {
        for (size_t i = 0; i < IgnoreUs.size(); ++i) {
            // Starting after i visits each pair once and pairs no entry with itself: three
            // colliders give 0-1, 0-2 and 1-2.
            for (size_t later = i + 1; later < IgnoreUs.size(); ++later)
                Collider2D::IgnoreCollision(*IgnoreUs[i], *IgnoreUs[later]);
        }
    }

    std::vector<Handle<Collider2D>> IgnoreUs;
};
