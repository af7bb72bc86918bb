#pragma once

#include "framework/ui/base/Widget.h"

#include <QPointer>

/// A straight line under two of its siblings, from middle to middle, along which an arrow can run.
class LineBetweenObjects : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(LineBetweenObjectsBase)

public:
    /// The arrow runs from the first to the second.
    void SetObjects(QQuickItem& one, QQuickItem& two);
    void UpdateLine();

    /// Takes effect with the next UpdateLine.
    void SetDrawArrow(bool drawArrow) { _drawArrow = drawArrow; }

    /// Takes the arrow away.
    void Kill();

private:
    TEMPLATE_PART(QQuickItem, arrow)
    TEMPLATE_VALUE(bool, drawArrow, false)
    TEMPLATE_VALUE(qreal, arrowSpeed, 0)

    /// The thickness is either fixed, or `scaleFactor` over the length.
    TEMPLATE_VALUE(qreal, lineScale, 5)
    TEMPLATE_VALUE(bool, scaleOfDistance, false)
    TEMPLATE_VALUE(qreal, scaleFactor, 15000)
    TEMPLATE_VALUE(qreal, minScale, 0.01)
    TEMPLATE_VALUE(qreal, maxScale, 5)

    void LateUpdate() override;
    qreal ThicknessAt(qreal length) const;
    void PlaceArrow(qreal travelled);

    QPointer<QQuickItem> _firstElement;
    QPointer<QQuickItem> _secondElement;
    bool _runsLeft = false;
    qreal _travelled = 0;
};
