#pragma once

#include "engine/assets/Sprite.h"
#include "framework/ui/base/Widget.h"

/// Shows a sprite, sharp at any window size.
class Picture : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(PictureBase)

public:
    Picture();

    void SetSprite(const Sprite& sprite) { _sprite = ToQt(sprite.Name); }
    Sprite GetSprite() const { return _sprite->toStdString(); }

    /// Paints a model's tinted parts, and multiplies an icon.
    void SetTint(Color tint) { _tint = ToQt(tint); }

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    TEMPLATE_VALUE(QString, sprite, {})
    TEMPLATE_VALUE(QColor, tint, Qt::transparent)

    /// The image that is shown. It is chosen when the picture is polished, once its layout has settled, so that a
    /// picture is drawn once at its final size and tint rather than at every step on the way there. A picture that
    /// is hidden keeps what it has drawn, and one that has never been shown draws nothing.
    TEMPLATE_VALUE(QString, request, {})

    void Awake() override;

    struct Shown {
        QString Sprite;
        QColor Tint;
        QSize Size;
        bool operator==(const Shown&) const = default;
    };

    qreal _pixelsPerPoint = 0;
    Shown _shown;
};
