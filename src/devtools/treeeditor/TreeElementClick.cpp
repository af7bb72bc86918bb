/*
 * Turns mouse input on nodes and lines into editor actions. A left click goes to the tree manager,
 * a drag moves the node with its drawer, and a right press deletes the node. _hasMoved, cleared at
 * each press, keeps the end of a drag from counting as a click.
 */
#include "devtools/treeeditor/TreeElementClick.h"

#include "civilisations/technology/TreeConnection.h"
#include "civilisations/technology/TreeElement.h"
#include "devtools/treeeditor/TechnologyTreeCreationManager.h"
#include "framework/ui/base/UiRoot.h"

void TreeElementClick::Create(QQuickItem& drawer, TreeElement& node)
{
    auto& click = UiRoot::Create<TreeElementClick>("TreeElementClick", drawer);
    click._treeElement = &node;
    click.setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    click.DragMove.Subscribe(click, &TreeElementClick::OnDragMove);
    node.Updated.Subscribe(click, [&click, &node] { click._isChosen = node.IsChoosen(); });
}

void TreeElementClick::Click()
{
    _treeConnectionManager->Click(*_treeElement);
}

void TreeElementClick::RightClick()
{
    _treeConnectionManager->DetroyTechnology(_treeElement->TechnologyElement());
}

void TreeElementClick::mousePressEvent(QMouseEvent* event)
{
    _hasMoved = false;
    // Deletion happens on the press itself, and the base class does not see the event, so a right
    // press starts no drag.
    if (event->button() == Qt::RightButton)
        Faults::Contain([this] { RightClick(); });
    else
        FreeDragAndDrop::mousePressEvent(event);
}

void TreeElementClick::OnPointerClick()
{
    if (!_hasMoved)
        Click();
}

void TreeElementClick::OnDragMove()
{
    // Once set it stays set until the next press, even if a later move reports no drag.
    _hasMoved |= IsDragged();
    const QQuickItem& drawer = *parentItem();
    // The node's position is the centre of its drawer: a drawer at (100, 50) with a 40 by 20
    // rectangle from its origin gives (120, 60, 0).
    _treeElement->OnDragged({FromQt(drawer.position() + drawer.boundingRect().center()), 0});
}

void TreeConnectionClick::Create(QQuickItem& line, TreeConnection& connection)
{
    UiRoot::Create<TreeConnectionClick>("TreeConnectionClick", line)._connection = &connection;
}

void TreeConnectionClick::OnPointerClick()
{
    // With another tool a click on a line does nothing. The line item is destroyed by the handler
    // that CreateConnection puts on Removed.
    if (ToolManager::SelectedToolType() == EditorToolType::Connections)
        _connection->Remove();
}
