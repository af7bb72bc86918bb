#pragma once

#include "interface/technology/TechTreeView.h"

class AdaptiveScreen;
struct Touch;

/// Zooms the tree by the mouse wheel and by a pinch.
class ZoomInZoomOutTechTree : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize() { EnableUpdate(); }

private:
    TEMPLATE_PART(TechTreeView, viewport)

    void Awake() override { Initialize(); }
    void Update() override;
    void Pinch(const Touch& first, const Touch& second);
    void ZoomBy(float amount);

    Inject<AdaptiveScreen> _adaptiveScreen;
};
