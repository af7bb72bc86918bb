#pragma once

#include "engine/maths/Maths.h"

#include <optional>
#include <vector>

/// Points sorted into square buckets on the ground, so that a query costs the same on a map of any size.
/// Points are named by their index in the list that the grid was made from.
class PointGrid {
public:
    PointGrid() = default;
    explicit PointGrid(std::vector<Vec3> points);

    /// The points strictly closer than the distance, in rising order of index.
    std::vector<int> Within(Vec3 centre, float distance) const;

    /// The first of the nearest points; nothing when the grid is empty.
    std::optional<int> Nearest(Vec3 position) const;

private:
    glm::ivec2 BucketOf(Vec2 place) const;

    std::vector<Vec3> _points;
    std::vector<std::vector<int>> _buckets;
    Vec2 _corner{0};
    float _bucketSize = 1;
    int _side = 0; ///< Buckets along each axis.
};
