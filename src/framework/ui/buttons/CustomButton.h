#pragma once

#include "engine/assets/Sprite.h"
#include "framework/ui/base/Pressable.h"

#include <functional>

/// A button that fires only on a short, still tap, or as it goes down, and that can repeat while it is held.
class CustomButton : public Pressable {
    Q_OBJECT
    QML_NAMED_ELEMENT(CustomButtonBase)

public:
    /// A gate of their own: while it is locked, only the listed buttons react.
    static bool& InteractionLocked();
    static std::vector<Handle<CustomButton>>& AvailableButtons();

    CallbackList<> Actions;
    bool IgnorePress = false;

    /// An empty text leaves the caption as it is.
    void SetButton(std::string_view text);
    void SetButton(std::function<void()> action, std::string_view text);
    void SetActive(bool value);
    void Deactiveate();

    void SetClickedSprite(const Sprite& sprite) { _clickedSprite = ToQt(sprite.Name); }
    Sprite ButtonImage() const { return _sprite->toStdString(); }

    /// Whether the pointer that holds it has been dragged away.
    bool IsDragged() const { return _isDragged; }

    /// Comes back up, and fires if the press was a tap.
    void Release(Vec2 point);

private:
    TEMPLATE_VALUE(QString, caption, {})
    TEMPLATE_VALUE(QString, sprite, {})
    TEMPLATE_VALUE(QString, clickedSprite, {})
    TEMPLATE_VALUE(QString, inactiveSprite, {})
    TEMPLATE_VALUE(bool, showsIdleEffect, true)
    TEMPLATE_VALUE(qreal, pressingDepth, 4)
    TEMPLATE_VALUE(qreal, sink, 0) ///< How far down the face is drawn.
    TEMPLATE_VALUE(bool, callOnDown, false)
    TEMPLATE_VALUE(bool, isAwaiterButton, false) ///< Repeats through the scene's DownAwaiter.
    TEMPLATE_VALUE(qreal, maxDownDuration, 0.1)
    TEMPLATE_VALUE(qreal, maxMouseBias, 2)

    void Awake() override { _defaultSprite = _sprite; }
    void OnPointerDown(Vec2 point) override;
    void OnPointerMove(Vec2 point) override;
    void OnPointerUp(Vec2 point) override { Release(point); }
    bool Reacts() const;
    void Up();
    void ShowIdle();

    QString _defaultSprite;
    double _downTime = 0;
    Vec2 _mouseDownPos{0};
    bool _isPressed = false;
    bool _isDragged = false;
};
