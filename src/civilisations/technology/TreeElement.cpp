/*
 * Keeps a node's place in the graph as two lists of lines, incoming and outgoing.
 * TechnologyElement walks them through GetInputs and GetOutputs to spread learning, dragging
 * updates the lines on both sides, and the end of the technology removes them all. The lists hold
 * plain pointers, so a line must be taken out through RemoveConnection before it goes.
 */
#include "civilisations/technology/TreeElement.h"

#include "civilisations/technology/TechnologyElement.h"
#include "civilisations/technology/TreeConnection.h"
#include "engine/core/Log.h"

#include <algorithm>

void TreeElement::Awake()
{
    _technologyElement.Destroyed.SubscribeOnce(*this, &TreeElement::OnTechnologyDestroyed);
}

void TreeElement::OnDragged(Vec3 position)
{
    Object().SetLocalPosition(position);
    Updated.Raise();
    std::ranges::for_each(_outputConnections, &TreeConnection::UpdateConnection);
    std::ranges::for_each(_inputConnections, &TreeConnection::UpdateConnection);
}

void TreeElement::SetChoosen(bool isChoosen)
{
    _isChoosen = isChoosen;
    Updated.Raise();
}

// Builds a new list on each call, so it does not follow lines added or removed later.
std::vector<TreeElement*> TreeElement::GetInputs() const
{
    std::vector<TreeElement*> inputs;
    inputs.reserve(_inputConnections.size());
    for (const TreeConnection* connection : _inputConnections)
        inputs.push_back(&connection->Input());
    return inputs;
}

std::vector<TreeElement*> TreeElement::GetOutputs() const
{
    std::vector<TreeElement*> outputs;
    outputs.reserve(_outputConnections.size());
    for (const TreeConnection* connection : _outputConnections)
        outputs.push_back(&connection->Output());
    return outputs;
}

bool TreeElement::Add(std::vector<TreeConnection*>& connections, TreeConnection& connection)
{
    // Both lists are checked whichever one is being filled, since a reversed line would sit in the
    // other.
    if (CheckEquelsConnections(connection))
        return false;
    connections.push_back(&connection);
    return true;
}

bool TreeElement::CheckEquelsConnections(const TreeConnection& connection) const
{
    const auto isEqual = [&connection](const TreeConnection* other) { return other->EquelsConnection(connection); };
    if (std::ranges::any_of(_inputConnections, isEqual)) {
        Log::Error("Same input connection alredy exists");
        return true;
    }
    if (std::ranges::any_of(_outputConnections, isEqual)) {
        Log::Error("Same output connection alredy exists");
        return true;
    }
    return false;
}

void TreeElement::RemoveConnection(TreeConnection& connection)
{
    // Erasing a pointer that is absent does nothing, so this also works for a line that the node
    // has refused.
    std::erase(_inputConnections, &connection);
    std::erase(_outputConnections, &connection);
}

void TreeElement::OnTechnologyDestroyed()
{
    // Remove calls back into RemoveConnection, which shrinks this list. That ends the loop, and it
    // is why the front is taken anew each time instead of iterating.
    while (!_inputConnections.empty())
        _inputConnections.front()->Remove();
    while (!_outputConnections.empty())
        _outputConnections.front()->Remove();
}
