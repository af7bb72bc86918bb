#include "framework/ui/base/ScrollTool.h"

#include <QQuickItem>
#include <private/qquickitem_p.h>

#include <algorithm>

int ScrollTool::UpdateScale(QQuickItem& target, double spacing, double childSize, ScrollAreintation areintation)
{
    // A child counts by its own switch, so that a list can be sized while its panel is still hidden.
    const auto isShownItself = [](const QQuickItem* child) { return QQuickItemPrivate::get(child)->explicitVisible; };
    const auto count = static_cast<int>(std::ranges::count_if(target.childItems(), isShownItself));
    const double length = (count + 2) * spacing + count * childSize;
    if (areintation == ScrollAreintation::XAxis)
        target.setWidth(length);
    else
        target.setHeight(length);
    return count;
}
