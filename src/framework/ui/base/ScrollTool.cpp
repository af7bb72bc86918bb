/*
 * Sets the width or height of a list's content from its number of children.
 */
#include "framework/ui/base/ScrollTool.h"

#include <QQuickItem>

void ScrollTool::UpdateScale(QQuickItem& target, int count, double spacing, double childSize,
                             ScrollAreintation areintation)
{
    // Three children of 100 at a spacing of 10 give 5 * 10 + 3 * 100 = 350.
    const double length = (count + 2) * spacing + count * childSize;
    if (areintation == ScrollAreintation::XAxis)
        target.setWidth(length);
    else
        target.setHeight(length);
}
