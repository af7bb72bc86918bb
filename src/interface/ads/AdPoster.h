#pragma once

#include "framework/ui/base/Widget.h"

struct HouseAd;

/// Hands an ad's words and picture to a template.
class AdPoster : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show(const HouseAd& ad);

private:
    TEMPLATE_VALUE(QString, title, {})
    TEMPLATE_VALUE(QString, slogan, {})
    TEMPLATE_VALUE(QString, text, {})
    TEMPLATE_VALUE(QString, picture, {})
    TEMPLATE_VALUE(QColor, backdrop, Qt::black)
};
