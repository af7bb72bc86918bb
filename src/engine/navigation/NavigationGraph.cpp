/*
 * Builds a graph of places from stored data and searches it. Loading turns stored indices into
 * pointers into `_nodes` and hands the positions to the point grid in the same order, so an index
 * that the grid returns names the same node. The searches keep their progress in local lists
 * indexed by `GraphNode::Index`, which leaves the graph unchanged but requires that the nodes
 * passed in belong to this very graph.
 */
#include "engine/navigation/NavigationGraph.h"

#include <fmt/format.h>

#include <limits>
#include <queue>
#include <stdexcept>
#include <utility>

namespace {

constexpr int TAG_COUNT = std::numeric_limits<TagMask>::digits;

void CheckRanges(const GraphData& data)
{
    for (size_t i = 0; i < data.Nodes.size(); ++i) {
        const GraphNodeData& node = data.Nodes[i];
        if (node.Tag < 0 || node.Tag >= TAG_COUNT)
            throw std::invalid_argument(fmt::format("Graph node {} has the unknown tag {}", i, node.Tag));
        for (const int other : node.Connections) {
            if (other < 0 || other >= std::ssize(data.Nodes))
                throw std::invalid_argument(fmt::format("Graph node {} leads to the missing node {}", i, other));
        }
    }
}

} // namespace

TagMask MaskOfTags(std::span<const int> tags)
{
    // Tags outside the mask are skipped, since shifting by the mask's width or more is undefined.
    // The tags 0, 3 and 40 give binary 1001, which is 9.
    TagMask mask = 0;
    for (const int tag : tags) {
        if (tag >= 0 && tag < TAG_COUNT)
            mask |= 1U << tag;
    }
    return mask;
}

void NavigationGraph::Load(const GraphData& data)
{
    // Checked before anything is replaced, so that refused data leaves the loaded graph as it was.
    CheckRanges(data);

    std::vector<Vec3> positions;
    // The list gets its final length before any address is taken. Growing it in the loop would
    // move the nodes and leave the connections pointing at freed memory.
    _nodes.assign(data.Nodes.size(), {});
    for (int i = 0; i < std::ssize(_nodes); ++i) {
        const GraphNodeData& stored = data.Nodes[i];
        _nodes[i] = {.Index = i, .Position = stored.Position, .Tag = stored.Tag, .Walkable = stored.Walkable};
        for (const int other : stored.Connections)
            _nodes[i].Connections.push_back(&_nodes[other]);
        positions.push_back(stored.Position);
    }
    _grid = PointGrid(std::move(positions));
}

const GraphNode* NavigationGraph::GetNearest(Vec3 position) const
{
    const std::optional<int> index = _grid.Nearest(position);
    return index ? &_nodes[*index] : nullptr;
}

GraphNode* NavigationGraph::GetNearest(Vec3 position)
{
    return const_cast<GraphNode*>(std::as_const(*this).GetNearest(position));
}

std::vector<ReachedNode> NavigationGraph::BreadthFirstSearch(const GraphNode& start, int depth, TagMask tags,
                                                             std::span<const GraphNode* const> excluded,
                                                             const GraphNode* until) const
{
    std::vector<bool> isClosed(_nodes.size());
    // Excluded nodes count as visited from the outset. If the start is among them, the result is
    // empty.
    for (const GraphNode* node : excluded)
        isClosed[node->Index] = true;

    std::vector<ReachedNode> reached;
    const auto visit = [&](const GraphNode& node, int steps) {
        if (isClosed[node.Index] || !node.Admits(tags))
            return;
        isClosed[node.Index] = true;
        reached.push_back({&node, steps});
    };

    const auto isOver = [&] { return until && !reached.empty() && reached.back().Node == until; };
    visit(start, 0);
    // The result doubles as the queue: nodes are appended in order of steps and expanded in that
    // same order, so the first one at full depth ends the search. With a depth of 1 the start is
    // expanded at 0 steps, and its neighbours are listed at 1 but not expanded.
    for (size_t next = 0; next < reached.size() && reached[next].Steps < depth && !isOver(); ++next) {
        const auto [node, steps] = reached[next];
        for (const GraphNode* neighbour : node->Connections) {
            visit(*neighbour, steps + 1);
            if (isOver())
                break;
        }
    }
    return reached;
}

std::vector<const GraphNode*> NavigationGraph::FindPath(const GraphNode& from, const GraphNode& to, TagMask tags) const
{
    std::vector<float> travelled(_nodes.size(), std::numeric_limits<float>::infinity());
    std::vector<const GraphNode*> cameFrom(_nodes.size());

    // The least that a way through a node can measure, and the node.
    using Candidate = std::pair<float, int>;
    // An A* search. The straight line to the target is never longer than the ways that remain, so
    // once the target is on top no open candidate can beat it.
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> open;
    travelled[from.Index] = 0;
    open.emplace(0.0F, from.Index);

    while (!open.empty() && open.top().second != to.Index) {
        const GraphNode& node = _nodes[open.top().second];
        open.pop();
        for (const GraphNode* next : node.Connections) {
            const float distance = travelled[node.Index] + glm::distance(node.Position, next->Position);
            // Only a strictly shorter way replaces a known one. The start, at distance 0,
            // therefore gets no predecessor, and that is what ends the walk back below.
            if (!next->Admits(tags) || distance >= travelled[next->Index])
                continue;
            travelled[next->Index] = distance;
            cameFrom[next->Index] = &node;
            // A node 3 along the way and 4 from the target is queued at 7. Its older entries stay
            // in the queue; expanding it again through one of them improves nothing and does no
            // harm.
            open.emplace(distance + glm::distance(next->Position, to.Position), next->Index);
        }
    }
    if (open.empty())
        return {};

    std::vector<const GraphNode*> path;
    for (const GraphNode* node = &to; node; node = cameFrom[node->Index])
        path.push_back(node);
    std::ranges::reverse(path);
    return path;
}
