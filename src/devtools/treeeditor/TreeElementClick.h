#pragma once

#include "engine/core/Container.h"
#include "framework/ui/listeners/FreeDragAndDrop.h"

class TechnologyTreeCreationManager;
class TreeConnection;
class TreeElement;

/// Lies over a node in the editor: a click goes to the tool, a hold drags the node, and a right click deletes it.
class TreeElementClick : public FreeDragAndDrop {
    Q_OBJECT
    QML_NAMED_ELEMENT(TreeElementClickBase)

public:
    static void Create(QQuickItem& drawer, TreeElement& node);

    void Click();
    void RightClick();

private:
    TEMPLATE_VALUE(bool, isChosen, false)

    void mousePressEvent(QMouseEvent* event) override;
    void OnPointerClick() override;
    void OnDragMove();

    Inject<TechnologyTreeCreationManager> _treeConnectionManager;

    Handle<TreeElement> _treeElement;
    bool _hasMoved = false; ///< Since the press.
};

/// Lies over a line in the editor, and removes it when it is clicked with the connection tool.
class TreeConnectionClick : public Pressable {
    Q_OBJECT
    QML_NAMED_ELEMENT(TreeConnectionClickBase)

public:
    static void Create(QQuickItem& line, TreeConnection& connection);

private:
    void OnPointerClick() override;

    Handle<TreeConnection> _connection;
};
