#pragma once

#include "civilisations/technology/TechnologyType.h"
#include "engine/records/SerializableDictionary.h"
#include "interface/technology/TechnologyElementDrawer.h"

class PlayerTechnologyTree;
class TreeConnection;

/// The human's tree, to be dragged about and zoomed.
class TechTreeView : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(TechTreeViewBase)

public:
    /// Draws a tree that has just been built, and scrolls past an epoch that has been learnt in full.
    void Draw(const PlayerTechnologyTree& tree);

    SimpleButton& ButtonOf(TechnologyType type) const { return _nodes[type]->Button(); }
    void ScrollTo(TechnologyType type);
    void SetScrollable(bool isScrollable) { _isScrollable = isScrollable; }

    /// The point of the tree that is in the middle of the view.
    Vec2 Focus() const;
    float Zoom() const { return static_cast<float>(*_zoom); }

    /// About the middle of the view.
    void SetZoom(float zoom);

private:
    TEMPLATE_PART(QQuickItem, scrollRect)
    TEMPLATE_PART(QQuickItem, treeParent)
    TEMPLATE_VALUE(QRectF, extent, {}) ///< What the nodes cover.
    TEMPLATE_VALUE(qreal, zoom, 1)
    TEMPLATE_VALUE(bool, isScrollable, true)

    void DrawNode(TechnologyElement& element);
    void DrawLine(const TreeConnection& connection);
    void SetFocus(Vec2 focus);

    SerializableDictionary<TechnologyType, TechnologyElementDrawer*> _nodes;
};
