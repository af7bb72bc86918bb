#pragma once

#include "framework/ui/base/Pressable.h"

/// An area that tells of two clicks in quick succession.
class DoubleClickListener : public Pressable {
    Q_OBJECT
    QML_ELEMENT

public:
    CallbackList<> EventDoubleClick;

private:
    TEMPLATE_VALUE(float, clickDelay, 0.5F) ///< Seconds of game time.

    void Awake() override { EnableUpdate(); }
    void Update() override;
    void OnPointerClick() override;

    float ClickDelayRemained = 0;
    int ClickCount = 0;
};
