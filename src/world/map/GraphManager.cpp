/*
 * Pairs each node of the navigation graph with its hex through a table of handles indexed by node,
 * which LoadGraph must size before AddGraph or GetHex can use it.
 */
#include "world/map/GraphManager.h"

#include "world/hexes/HexDestination.h"

void GraphManager::LoadGraph(const GraphData& data)
{
    _graph.Load(data);
    _graphs.assign(data.Nodes.size(), nullptr);
}

void GraphManager::AddGraph(const GraphNode& node, HexDestination& hex)
{
    Handle<HexDestination>& registered = _graphs.at(node.Index);
    if (registered)
        throw std::runtime_error(fmt::format("Two hexes share the graph node {}", node.Index));
    registered = &hex;
}

HexDestination* GraphManager::GetHex(const GraphNode* node) const
{
    // A null node gives null, but an index outside the loaded graph makes at() throw.
    return node ? _graphs.at(node->Index).Get() : nullptr;
}
