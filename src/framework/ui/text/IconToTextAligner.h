#pragma once

#include "framework/ui/text/CustomText.h"

/// Keeps its middle a fixed way to the left of a centred text, whose label is its sibling.
class IconToTextAligner : public Widget {
    Q_OBJECT
    QML_ELEMENT

    TEMPLATE_PART(CustomText, text)
    TEMPLATE_VALUE(qreal, bias, 0)

    void Start() override { _text->TextChanged.Subscribe(*this, &IconToTextAligner::Align); }

    void Align()
    {
        const Label& label = _text->GetLabel();
        const qreal textLeft = label.x() + (label.width() - label.implicitWidth()) / 2;
        setX(textLeft - *_bias - width() / 2);
    }
};
