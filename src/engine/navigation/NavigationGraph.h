#pragma once

#include "engine/maths/Maths.h"
#include "engine/navigation/PointGrid.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <span>
#include <vector>

struct GraphNodeData {
    Vec3 Position{0};
    int Tag = 0;
    bool Walkable = true;
    std::vector<int> Connections; ///< Indices into the graph's nodes.
};
BOOST_DESCRIBE_STRUCT(GraphNodeData, (), (Position, Tag, Walkable, Connections))

/// A navigation graph as it is stored.
struct GraphData {
    std::vector<GraphNodeData> Nodes;
};
BOOST_DESCRIBE_STRUCT(GraphData, (), (Nodes))

/// A set of node tags: bit n stands for tag n.
using TagMask = std::uint32_t;

TagMask MaskOfTags(std::span<const int> tags);

/// A place where a walker can stand. It lives until its graph is loaded anew.
struct GraphNode {
    int Index = 0;
    Vec3 Position{0};
    int Tag = 0;
    bool Walkable = true;
    std::vector<const GraphNode*> Connections;

    bool Admits(TagMask tags) const { return Walkable && (tags >> Tag & 1U) != 0; }
};

struct ReachedNode {
    const GraphNode* Node = nullptr;
    int Steps = 0;
};

/// The places of one map and the ways between them.
class NavigationGraph {
public:
    NavigationGraph() = default;
    NavigationGraph(const NavigationGraph&) = delete;
    NavigationGraph& operator=(const NavigationGraph&) = delete;

    /// Replaces every node. Throws when a tag or a connection is out of range.
    void Load(const GraphData& data);

    std::span<const GraphNode> Nodes() const { return _nodes; }

    /// Null only when the graph is empty.
    const GraphNode* GetNearest(Vec3 position) const;
    GraphNode* GetNearest(Vec3 position);

    /// The nodes within `depth` steps, in the order reached. The start is tested like any other node and comes first.
    /// The search ends early once it reaches `until`, which then comes last.
    std::vector<ReachedNode> BreadthFirstSearch(const GraphNode& start, int depth, TagMask tags,
                                                std::span<const GraphNode* const> excluded = {},
                                                const GraphNode* until = nullptr) const;

    /// A shortest way, both ends included; empty when there is none. The start may be left whatever its tag.
    std::vector<const GraphNode*> FindPath(const GraphNode& from, const GraphNode& to, TagMask tags) const;

private:
    std::vector<GraphNode> _nodes;
    PointGrid _grid;
};
