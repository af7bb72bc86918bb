#pragma once

class QQuickItem;

/// Sizes the content of a scrolling list.
class ScrollTool {
public:
    enum class ScrollAreintation { XAxis, YAxis };

    /// Makes the target long enough for `count` children and a margin at both ends. The list tells how many it shows,
    /// since it knows that even while the panel around it is hidden.
    static void UpdateScale(QQuickItem& target, int count, double spacing, double childSize,
                            ScrollAreintation areintation);
};
