/*
 * Scales a list of whole numbers to levels between 0 and 1, with labels for both borders.
 */
#include "devtools/overlays/GraphUI.h"

void GraphUI::SetValues(std::vector<int> values)
{
    _values = std::move(values);
    if (std::ssize(_values) > MaxSamples())
        _values.resize(MaxSamples());

    // An empty list has no minimum or maximum, so it takes the custom borders too.
    if (_customBordersEnabled || _values.empty())
        SetPoints(CustomBorders.first, CustomBorders.second);
    else
        SetPoints(std::ranges::min(_values), std::ranges::max(_values));
}

void GraphUI::SetPoints(int bottom, int peac)
{
    _bottomText = QString::number(bottom);
    _peacText = QString::number(peac);

    // At least 1, so equal values do not lead to a division by zero. With borders 0 and 80, 60
    // becomes 0.75 and 100 is clamped to 1.
    const qreal span = std::max(1, peac - bottom);
    QList<qreal> levels;
    for (const int value : _values)
        levels.push_back(std::clamp((value - bottom) / span, 0.0, 1.0));
    _levels = levels;
}
