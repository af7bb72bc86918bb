#pragma once

#include "framework/ui/text/Label.h"
#include "interface/technology/TechBackSwiper.h"
#include "interface/technology/TechTreeView.h"

struct EpochSpan;

/// Names the epoch of the part of the tree in view, and has the background follow it.
class EpochLabel : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Shows the epoch in view at once.
    void OnShown();

private:
    TEMPLATE_PART(TechTreeView, target)
    TEMPLATE_PART(Label, label)
    TEMPLATE_PART(TechBackSwiper, techBackSwiper)
    TEMPLATE_VALUE(qreal, bias, 0) ///< How far the label rises to change its text.

    void Awake() override { EnableUpdate(); }
    void Update() override;
    const EpochSpan* Select() const;
    void WriteName();
    Tween MoveLabel(float y);

    const EpochSpan* _current = nullptr;
    Tween _movement;
};
