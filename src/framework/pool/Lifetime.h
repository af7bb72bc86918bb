#pragma once

#include "engine/scene/Component.h"

/// Removes its object, back to its pool if it has one, a fixed time after each activation.
class Lifetime : public Component {
public:
    explicit Lifetime(float seconds = -1) : lifetime(seconds) {}

    float lifetime; ///< 0 or less is for ever.

protected:
    void OnEnable() override { m_timer = 0; }
    virtual void Expire();

private:
    void Awake() override { EnableUpdate(); }
    void Update() override;

    float m_timer = 0;
};
