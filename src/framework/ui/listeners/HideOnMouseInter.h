#pragma once

#include "framework/ui/base/Widget.h"

/// Fades, with everything in it, while the mouse is over it.
class HideOnMouseInter : public Widget {
    Q_OBJECT
    QML_ELEMENT

    static constexpr float FADED_OPACITY = 0.25F;
    static constexpr float FADE_SECONDS = 0.2F;

    void Awake() override { setAcceptHoverEvents(true); }
    void hoverEnterEvent(QHoverEvent* /*event*/) override { FadeTo(FADED_OPACITY); }
    void hoverLeaveEvent(QHoverEvent* /*event*/) override { FadeTo(1); }

    void FadeTo(float opacity)
    {
        _fade.Stop();
        _fade = TweenOpacity(*this, opacity, FADE_SECONDS);
    }

    Tween _fade;
};
