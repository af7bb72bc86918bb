#pragma once

#include "framework/ui/base/Picture.h"

/// The picture behind the tree, which fades from one epoch's to another's.
class TechBackSwiper : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Swipe(const Sprite& picture);
    void SetAtOnce(const Sprite& picture);

private:
    TEMPLATE_PART(Picture, incoming)
    TEMPLATE_PART(Picture, resting)
    TEMPLATE_VALUE(qreal, fadeDuration, 0.5)

    Tween _fade;
};
