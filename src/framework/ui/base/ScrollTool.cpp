#include "framework/ui/base/ScrollTool.h"

#include <QQuickItem>

#include <algorithm>

int ScrollTool::UpdateScale(QQuickItem& target, double spacing, double childSize, ScrollAreintation areintation)
{
    const auto count = static_cast<int>(std::ranges::count_if(target.childItems(), &QQuickItem::isVisible));
    const double length = (count + 2) * spacing + count * childSize;
    if (areintation == ScrollAreintation::XAxis)
        target.setWidth(length);
    else
        target.setHeight(length);
    return count;
}
