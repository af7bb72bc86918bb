/*
 * Sorts points into a square grid of buckets over their ground extent, so that a query looks only
 * at buckets near it. Buckets hold indices into `_points`, row by row, and building and querying
 * share `BucketOf`, which keeps the two in agreement.
 */
#include "engine/navigation/PointGrid.h"

#include <cmath>

namespace {

Vec2 OnGround(Vec3 point)
{
    return {point.x, point.z};
}

} // namespace

PointGrid::PointGrid(std::vector<Vec3> points) : _points(std::move(points))
{
    if (_points.empty())
        return;

    _corner = OnGround(_points.front());
    Vec2 farCorner = _corner;
    for (const Vec3 point : _points) {
        _corner = glm::min(_corner, OnGround(point));
        farCorner = glm::max(farCorner, OnGround(point));
    }

    // About one point to a bucket.
    _side = static_cast<int>(std::ceil(std::sqrt(_points.size())));
    const Vec2 extent = farCorner - _corner;
    // The longer side sets the size, and the floor of 1 avoids a division by zero when the points
    // share one spot. Ten points over 20 by 8 give 4 buckets a side, each 5 wide.
    _bucketSize = std::max({extent.x, extent.y, 1.0F}) / static_cast<float>(_side);
    _buckets.resize(static_cast<size_t>(_side) * _side);
    for (int i = 0; i < std::ssize(_points); ++i) {
        const glm::ivec2 bucket = BucketOf(OnGround(_points[i]));
        _buckets[bucket.y * _side + bucket.x].push_back(i);
    }
}

std::vector<int> PointGrid::Within(Vec3 centre, float distance) const
{
    std::vector<int> found;
    if (_points.empty())
        return found;

    const glm::ivec2 first = BucketOf(OnGround(centre) - distance);
    const glm::ivec2 last = BucketOf(OnGround(centre) + distance);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            for (const int index : _buckets[row * _side + column]) {
                // The distance includes height. That can only lengthen it, so choosing buckets by
                // ground distance misses no match.
                if (glm::distance(_points[index], centre) < distance)
                    found.push_back(index);
            }
        }
    }
    // Buckets are read row by row, so the order of index has to be restored; `Nearest` relies on
    // it to settle ties.
    std::ranges::sort(found);
    return found;
}

std::optional<int> PointGrid::Nearest(Vec3 position) const
{
    if (_points.empty())
        return std::nullopt;

    // The first reach that finds anything is enough, as points left out are at least that far
    // away. Should nothing match, the doubling overflows to infinity and ends the loop.
    for (float reach = _bucketSize; std::isfinite(reach); reach *= 2) {
        const std::vector<int> near = Within(position, reach);
        if (!near.empty())
            return std::ranges::min(near, {}, [&](int index) { return glm::distance(_points[index], position); });
    }
    return std::nullopt;
}

glm::ivec2 PointGrid::BucketOf(Vec2 place) const
{
    const Vec2 inBuckets = (place - _corner) / _bucketSize;
    // Places beyond the edge fall into the border buckets. The farthest point needs this too: 20 /
    // 5 gives 4, but the last bucket is 3.
    return glm::clamp(glm::ivec2(TruncateToInt(inBuckets.x), TruncateToInt(inBuckets.y)), 0, _side - 1);
}
