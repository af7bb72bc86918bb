#pragma once

#include "engine/assets/Sprite.h"
#include "framework/ui/base/Widget.h"

/// Shows a sprite, sharp at any window size.
class Picture : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(PictureBase)

public:
    void SetSprite(const Sprite& sprite) { _sprite = ToQt(sprite.Name); }
    Sprite GetSprite() const { return _sprite->toStdString(); }

    /// Paints a model's tinted parts, and multiplies an icon.
    void SetTint(Color tint) { _tint = ToQt(tint); }

private:
    TEMPLATE_VALUE(QString, sprite, {})
    TEMPLATE_VALUE(QColor, tint, Qt::transparent)
    TEMPLATE_VALUE(qreal, pixelsPerPoint, 0)

    void Awake() override;
};
