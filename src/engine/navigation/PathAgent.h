#pragma once

#include "engine/navigation/NavigationGraph.h"
#include "engine/scene/Component.h"

#include <deque>

/// Walks its object along a navigation graph. It moves it level with the ground and leaves its height alone.
class PathAgent : public Component {
public:
    float MaxSpeed = 1;
    float RotationSpeed = 360; ///< Degrees per second.
    float EndReachedDistance = 0;
    float SlowdownDistance = 0;
    TagMask TraversableTags = ~0U;

    /// Starts a walk, in place of any other, from the next frame on. Where the graph knows no way it goes straight,
    /// so every walk ends.
    void SearchPath(const NavigationGraph& graph, Vec3 destination);

    /// Ends the walk where it is, without a notification.
    void StopWalking();

protected:
    virtual void OnPathComplete() {}
    virtual void OnTargetReached() {}

private:
    Routine Walk(std::deque<Vec2> waypoints);
    void FaceAlong(Vec2 direction);

    RoutineHandle _walk;
};
