#pragma once

#include "framework/ui/base/Widget.h"

/// A small line graph, drawn from left to right.
class GraphUI : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(GraphUIBase)

public:
    /// The bottom and the peak, unless the graph fits itself to its values.
    std::pair<int, int> CustomBorders{0, 80};

    int MaxSamples() const { return _maxSamples; }
    const std::vector<int>& Values() const { return _values; }
    void SetValues(std::vector<int> values);
    void SetPoints(int bottom, int peac);

private:
    TEMPLATE_VALUE(int, maxSamples, 20)
    TEMPLATE_VALUE(bool, customBordersEnabled, true)
    TEMPLATE_VALUE(QString, bottomText, {})
    TEMPLATE_VALUE(QString, peacText, {})
    TEMPLATE_VALUE(QList<qreal>, levels, {}) ///< Each value, from 0 at the bottom to 1 at the peak.

    std::vector<int> _values;
};
