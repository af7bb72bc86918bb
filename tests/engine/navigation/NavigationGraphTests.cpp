/*
 * Tests searches over a small hand-made graph and lookups in a grid of points. The fixture loads
 * the graph anew for each test and turns search results into plain indices, so expectations read
 * as lists of numbers. Tag masks decide which nodes a search may enter, and that is how the same
 * graph yields a short way and a detour. The grid is checked differently, against a brute-force
 * search over random points.
 */
#include "engine/core/Random.h"
#include "engine/navigation/NavigationGraph.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int ROAD = 1;
constexpr int RIVER = 2;
// A mask holds one bit per tag: ROAD sets the value 2, RIVER the value 4, so WITH_BOAT is 6.
constexpr TagMask ON_FOOT = 1U << ROAD;
constexpr TagMask WITH_BOAT = ON_FOOT | 1U << RIVER;

/// 0 - 1 - 2 - 5    Node 1 is a river; the way round it leads through 3 and 4.
///  \     /
///   3 - 4
GraphData Ford()
{
    // Each connection is listed at both of its ends. The order inside a list matters to the tests:
    // node 0 names 1 before 3, and the breadth-first results expect them in that order. By boat 0
    // to 5 measures 3, on foot about 4.24.
    return {{
        {{0, 0, 0}, ROAD, true, {1, 3}},
        {{1, 0, 0}, RIVER, true, {0, 2}},
        {{2, 0, 0}, ROAD, true, {1, 4, 5}},
        {{0.5F, 0, 1}, ROAD, true, {0, 4}},
        {{1.5F, 0, 1}, ROAD, true, {3, 2}},
        {{3, 0, 0}, ROAD, true, {2}},
    }};
}

class Navigation : public testing::Test {
protected:
    Navigation() { Graph.Load(Ford()); }

    /// Each reached node with its steps.
    std::vector<std::pair<int, int>> Reach(int start, int depth, TagMask tags, const GraphNode* excluded = nullptr,
                                           const GraphNode* until = nullptr)
    {
        std::vector<std::pair<int, int>> reach;
        // The exclusions are a span over the single pointer, with length 0 when it is null, so a
        // null is never passed on as a node to exclude.
        for (const ReachedNode& one :
             Graph.BreadthFirstSearch(Node(start), depth, tags, {&excluded, excluded ? 1U : 0U}, until))
            reach.emplace_back(one.Node->Index, one.Steps);
        return reach;
    }

    std::vector<int> Path(int from, int to, TagMask tags)
    {
        std::vector<int> path;
        for (const GraphNode* node : Graph.FindPath(Node(from), Node(to), tags))
            path.push_back(node->Index);
        return path;
    }

    // The index is not checked, so callers must stay within 0 to 5 for this graph.
    const GraphNode& Node(int index) const { return Graph.Nodes()[index]; }

    NavigationGraph Graph;
};

} // namespace

TEST_F(Navigation, ReachKeepsToItsDepthItsTagsAndItsExclusions)
{
    using Reached = std::vector<std::pair<int, int>>;
    // Node 5 lies three steps away and so falls outside depth 2.
    EXPECT_EQ(Reach(0, 2, WITH_BOAT), (Reached{{0, 0}, {1, 1}, {3, 1}, {2, 2}, {4, 2}}));
    EXPECT_EQ(Reach(0, 3, ON_FOOT), (Reached{{0, 0}, {3, 1}, {4, 2}, {2, 3}}));
    // Without node 4 the dry way ends at 3, however much depth is left.
    EXPECT_EQ(Reach(0, 9, ON_FOOT, &Node(4)), (Reached{{0, 0}, {3, 1}}));
    EXPECT_EQ(Reach(0, 0, ON_FOOT), (Reached{{0, 0}}));
    EXPECT_THAT(Reach(1, 9, ON_FOOT), IsEmpty()) << "the start is tested like any other node";

    // The search ends as soon as the sought node is reached, and that node is still reported.
    // Nodes 2 and 4, two steps away, no longer appear.
    EXPECT_EQ(Reach(0, 9, WITH_BOAT, nullptr, &Node(3)), (Reached{{0, 0}, {1, 1}, {3, 1}}));
    EXPECT_EQ(Reach(0, 9, WITH_BOAT, nullptr, &Node(0)), (Reached{{0, 0}}));
    EXPECT_EQ(Reach(0, 1, ON_FOOT, nullptr, &Node(4)), (Reached{{0, 0}, {3, 1}})) << "out of depth, it is not sought";
}

TEST_F(Navigation, APathIsTheShortestThatItsTagsAllow)
{
    EXPECT_THAT(Path(0, 5, WITH_BOAT), ElementsAre(0, 1, 2, 5));
    EXPECT_THAT(Path(0, 5, ON_FOOT), ElementsAre(0, 3, 4, 2, 5));
    EXPECT_THAT(Path(0, 0, ON_FOOT), ElementsAre(0));
    EXPECT_THAT(Path(0, 1, ON_FOOT), IsEmpty());

    // Node 4 at (1.5, 0, 1) is the nearest. Changing the flag on the loaded graph must take effect
    // without another Load, and it closes the only way on foot.
    Graph.GetNearest({1.4F, 0, 1})->Walkable = false;
    EXPECT_THAT(Path(0, 5, ON_FOOT), IsEmpty());
}

TEST_F(Navigation, AGraphThatLeadsNowhereIsRefused)
{
    GraphData broken = Ford();
    // The six nodes have indices 0 to 5, so 6 is the first one that points outside the graph.
    broken.Nodes[5].Connections.push_back(6);
    EXPECT_THROW(Graph.Load(broken), std::invalid_argument);
}

TEST(PointGrid, AnswersAsASearchOfEveryPointWould)
{
    // The fixed seed makes a failure repeatable. Points and query places come from the same
    // stream, so adding or moving a draw changes all the later ones.
    RandomStream random(7);
    const auto pointWithin = [&random](float reach) {
        // Braces evaluate their values from left to right, which fixes the order of the three
        // draws. Dividing the last one makes the cloud three times as wide as it is deep.
        return Vec3{random.Range(-reach, reach), random.Range(0.0F, 1.0F), random.Range(-reach, reach) / 3};
    };
    std::vector<Vec3> points(300);
    std::ranges::generate(points, [&] { return pointWithin(20); });
    const PointGrid grid(points);

    for (int i = 0; i < 200; ++i) {
        // Most places lie in or just around the cloud, while every tenth may be up to 500 away,
        // where a nearest search has to cross a lot of empty space.
        const Vec3 place = pointWithin(i % 10 == 0 ? 500 : 25);
        const auto distance = [place](Vec3 point) { return glm::distance(point, place); };
        // Collected in ascending index order with a strict limit, so Within has to match both the
        // order and the exclusion of points at exactly 2.
        std::vector<int> near;
        for (int index = 0; index < std::ssize(points); ++index) {
            if (distance(points[index]) < 2)
                near.push_back(index);
        }
        EXPECT_EQ(grid.Within(place, 2), near);
        EXPECT_EQ(grid.Nearest(place), std::ranges::min_element(points, {}, distance) - points.begin());
    }
    EXPECT_EQ(PointGrid().Nearest(Vec3(0)), std::nullopt);
}
