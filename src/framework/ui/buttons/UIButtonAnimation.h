#pragma once

#include "framework/ui/base/Pressable.h"

/// Placed inside something pressable, it shrinks it under the finger and lets it bounce back.
class UIButtonAnimation : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetStartScale(float scale) { _restScale = scale; }

protected:
    void Awake() override;
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    virtual void PointerDown();
    virtual void PointerUp();

private:
    TEMPLATE_OPTION(QQuickItem, transformToScale)
    TEMPLATE_VALUE(float, pressScalePerc, 0.95F)
    TEMPLATE_VALUE(float, pressDurationSec, 0.2F)
    TEMPLATE_VALUE(float, releaseScalePerc, 1.03F)
    TEMPLATE_VALUE(float, releaseDurationSec, 0.3F)
    TEMPLATE_VALUE(bool, bSetStartScale, false)
    TEMPLATE_VALUE(float, startScale, 1)
    TEMPLATE_VALUE(bool, isScaleUp, true)

    void OnPointerExit();

    /// Replaces the running tween. The scale is a share of the one at rest.
    Tween ScaleTo(float share, float seconds);

    float _restScale = 1;
    Tween _currentTween;
    bool _isDown = false;
};
