/*
 * Joins two nodes by a line that both of them list, and takes it off both when it is removed.
 */
#include "civilisations/technology/TreeConnection.h"

#include "civilisations/technology/TreeElement.h"
#include "engine/core/Log.h"

TreeConnection* TreeConnection::Create(SceneObject& parent, TreeElement& start, TreeElement& end)
{
    TreeConnection& connection = parent.CreateChild("Connection").Add<TreeConnection>();
    return connection.Connect(start, end) ? &connection : nullptr;
}

bool TreeConnection::Connect(TreeElement& start, TreeElement& end)
{
    // Both ends are set before the nodes are asked, because the duplicate check compares ends and
    // Remove uses both pointers.
    _input = &start;
    _output = &end;
    // If the start accepts and the end refuses, Remove takes the line back off the start.
    if (!start.AddOutputConnection(*this) || !end.AddInputConnection(*this)) {
        Log::Error("Some of elements alredy exists same connection");
        Remove();
        return false;
    }
    Object().SetName("Connection " + start.Object().Name() + " -> " + end.Object().Name());
    UpdateConnection();
    return true;
}

bool TreeConnection::EquelsConnection(const TreeConnection& other) const
{
    // With A -> B in place, B -> A counts as the same line.
    return (_input == other._input && _output == other._output) || (_input == other._output && _output == other._input);
}

void TreeConnection::Remove()
{
    _input->RemoveConnection(*this);
    _output->RemoveConnection(*this);
    Object().Destroy();
    Removed.Raise();
}
