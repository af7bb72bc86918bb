#pragma once

#include "engine/assets/Sprite.h"
#include "framework/ui/base/Pressable.h"

#include <functional>

/// The button of nearly every panel. Its templates show its caption, its sprite and its state.
class SimpleButton : public Pressable {
    Q_OBJECT
    QML_NAMED_ELEMENT(SimpleButtonBase)

public:
    enum class PressingMode { Scale, Position, None };
    Q_ENUM(PressingMode)

    CallbackList<> Clicked;
    bool IgnorePress = false;

    void SetButton(std::string_view text) { _caption = ToQt(text); }

    /// Replaces the caption and everything that a click does.
    void SetButton(std::string_view text, std::function<void()> action);
    std::string Caption() const { return _caption->toStdString(); }
    void SetTextColor(Color color) { _textColor = ToQt(color); }

    /// Changes the look, and with `ignorePress` whether it reacts.
    void SetAvailable(bool value, bool ignorePress = true);
    bool IsAvailable() const { return _available; }

    void SetSprite(const Sprite& sprite) { _sprite = ToQt(sprite.Name); }
    void SetClickedSprite(const Sprite& sprite) { _clickedSprite = ToQt(sprite.Name); }
    Sprite ButtonImage() const { return _sprite->toStdString(); }

    /// Whether a press would get past IgnorePress and the gate.
    bool Reacts() const;

    /// A click from an accessibility tool.
    Q_INVOKABLE void activate()
    {
        Faults::Contain([this] { OnPointerClick(); });
    }

protected:
    void Awake() override;

private:
    TEMPLATE_VALUE(QString, caption, {})
    TEMPLATE_VALUE(QString, sprite, {})
    TEMPLATE_VALUE(QString, clickedSprite, {})
    TEMPLATE_VALUE(QColor, textColor, Qt::white)
    TEMPLATE_VALUE(bool, available, true)

    /// The key of a caption that never changes; on a button that shows no text, of its purpose.
    TEMPLATE_VALUE(QString, key, {})
    TEMPLATE_VALUE(bool, isGeneralButton, false) ///< Not subject to the gate.
    TEMPLATE_VALUE(QString, sound, "ButtonClick")
    TEMPLATE_VALUE(PressingMode, pressingMode, PressingMode::Scale)
    TEMPLATE_VALUE(qreal, pressingDepth, 4)
    TEMPLATE_VALUE(qreal, pressingScale, 0.9)
    TEMPLATE_VALUE(qreal, defaultScale, 1)

    /// How far down and how large the face is drawn. The area that takes presses stays as it is.
    TEMPLATE_VALUE(qreal, sink, 0)
    TEMPLATE_VALUE(qreal, faceScale, 1)

    void OnPointerDown(Vec2 point) override;
    void OnPointerUp(Vec2 point) override;
    void OnPointerClick() override;
    void ShowPressed(bool isPressed);

    QString _defaultSprite;
    Tween _scaling;
    bool _isPressed = false;
};
