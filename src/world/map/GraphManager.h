#pragma once

#include "engine/navigation/NavigationGraph.h"
#include "engine/scene/Component.h"

#include <vector>

class HexDestination;

/// Holds the map's navigation graph and knows the hex of each node.
class GraphManager final : public Component {
public:
    NavigationGraph& Graph() { return _graph; }
    /// Replaces the graph, and forgets the hexes of the old one.
    void LoadGraph(const GraphData& data);

    /// Throws when the node has a hex already.
    void AddGraph(const GraphNode& node, HexDestination& hex);
    /// Null for a node that no hex has registered.
    HexDestination* GetHex(const GraphNode* node) const;
    HexDestination* GetHexAt(Vec3 position) const { return GetHex(_graph.GetNearest(position)); }

private:
    NavigationGraph _graph;
    std::vector<Handle<HexDestination>> _graphs; ///< By the node's index.
};
