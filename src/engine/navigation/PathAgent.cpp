/*
 * Moves an object over the ground plane in a routine that takes one stride a frame. A search turns
 * the graph's path into a queue of ground points that ends at the exact destination, stops the
 * walk under way and keeps the handle of the new one.
 */
#include "engine/navigation/PathAgent.h"

#include "engine/core/Time.h"

namespace {

/// The share of its speed that an agent keeps while slowing down, so that it does arrive.
constexpr float SLOWEST_PACE = 0.3F;

Vec2 OnGround(Vec3 point)
{
    return {point.x, point.z};
}

} // namespace

void PathAgent::SearchPath(const NavigationGraph& graph, Vec3 destination)
{
    std::deque<Vec2> waypoints;
    const GraphNode* from = graph.GetNearest(Object().Position());
    const GraphNode* to = graph.GetNearest(destination);
    if (from && to) {
        for (const GraphNode* node : graph.FindPath(*from, *to, TraversableTags)) {
            // The end nodes are merely the nearest to the two real ends; visiting them could mean
            // a detour.
            if (node != from && node != to)
                waypoints.push_back(OnGround(node->Position));
        }
    }
    // Added even when no path was found, so the queue that `Walk` receives has at least one entry,
    // as its `back()` and `front()` need.
    waypoints.push_back(OnGround(destination));

    StopWalking();
    _walk = StartRoutine(Walk(std::move(waypoints)));
}

void PathAgent::StopWalking()
{
    _walk.Stop();
}

Routine PathAgent::Walk(std::deque<Vec2> waypoints)
{
    co_await NextFrame{};
    OnPathComplete();

    Vec2 place = OnGround(Object().Position());
    const Vec2 end = waypoints.back();
    while (waypoints.size() > 1 || glm::distance(place, end) > EndReachedDistance) {
        // The pace depends on the straight distance to the end, not on the way left. With a
        // slowdown distance of 2, an agent 1 away moves at half speed, and one 0.2 away at 0.3
        // instead of 0.1.
        const float pace = SlowdownDistance > 0 ? glm::distance(place, end) / SlowdownDistance : 1;
        float stride = MaxSpeed * std::clamp(pace, SLOWEST_PACE, 1.0F) * Time::Delta();
        // One stride may pass several waypoints: a stride of 5 with the next point 2 ahead leaves
        // 3 for the following leg. The last point stays queued, because the lines below still aim
        // at it.
        while (waypoints.size() > 1 && glm::distance(place, waypoints.front()) <= stride) {
            stride -= glm::distance(place, waypoints.front());
            place = waypoints.front();
            waypoints.pop_front();
        }
        FaceAlong(waypoints.front() - place);
        place = MoveTowards(Vec3{place, 0}, Vec3{waypoints.front(), 0}, stride);
        Object().SetPosition({place.x, Object().Position().y, place.y});
        co_await NextFrame{};
    }
    OnTargetReached();
}

void PathAgent::FaceAlong(Vec2 direction)
{
    const Quat heading = LookRotation({direction.x, 0, direction.y});
    Object().SetRotation(RotateTowards(Object().Rotation(), heading, RotationSpeed * Time::Delta()));
}
