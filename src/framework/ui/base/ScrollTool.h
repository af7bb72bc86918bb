#pragma once

class QQuickItem;

/// Sizes the content of a scrolling list.
class ScrollTool {
public:
    enum class ScrollAreintation { XAxis, YAxis };

    /// Makes the target long enough for its children that are shown, whether or not the items above it are, and a
    /// margin at both ends. Returns how many they are.
    static int UpdateScale(QQuickItem& target, double spacing, double childSize, ScrollAreintation areintation);
};
