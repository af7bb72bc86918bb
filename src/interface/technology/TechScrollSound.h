/*
 * Follows the tree's focus every frame, and forgets the last position on being enabled, so
 * reopening does not tick.
 */
#pragma once

#include "interface/technology/TechTreeView.h"

/// Ticks as the tree scrolls past.
class TechScrollSound : public Widget {
    Q_OBJECT
    QML_ELEMENT

    TEMPLATE_PART(TechTreeView, target)

    void Awake() override { EnableUpdate(); }
    void OnEnable() override { _pastX.reset(); }
    void Update() override;

    std::optional<float> _pastX;
};
