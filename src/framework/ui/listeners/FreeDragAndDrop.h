#pragma once

#include "framework/ui/base/Pressable.h"

/// Picks its parent up after a short, still hold, and has it follow the pointer until it is let go.
class FreeDragAndDrop : public Pressable {
    Q_OBJECT
    QML_ELEMENT

public:
    /// After every step of a drag, and on every release.
    CallbackList<> DragMove;

    /// Takes the parent's rotation as the one to rest at.
    void Initialize() { _norlamRotation = parentItem()->rotation(); }
    bool IsDragged() const { return _isDragged; }

private:
    TEMPLATE_VALUE(bool, initOnStart, true)
    TEMPLATE_VALUE(int, positionRoudnFactor, 0) ///< Decimals kept on release.
    TEMPLATE_VALUE(qreal, minHoldDuration, 0.2)
    TEMPLATE_VALUE(qreal, minMouseBiasDuration, 2)  ///< How far the pointer may stray during the hold.
    TEMPLATE_VALUE(bool, calculateMouseBias, false) ///< Carries it by the spot pressed, not by its middle.
    TEMPLATE_VALUE(qreal, dragRotateBias, 30)       ///< Degrees clockwise.
    TEMPLATE_VALUE(qreal, rotateDuration, 0.25)
    TEMPLATE_VALUE(qreal, lerpSpeed, 15)

    void Start() override;
    void OnPointerDown(Vec2 point) override;
    void OnPointerMove(Vec2 point) override { _pointer = point; }
    void OnPointerUp(Vec2 point) override;
    Routine HoldAndDrag();
    void PickUp();
    void RotateTo(qreal degrees);

    Tween _rotation;
    qreal _norlamRotation = 0;
    Vec2 _pointer{0};
    bool _isDragged = false;
};
