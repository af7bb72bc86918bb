/*
 * Evaluates a piecewise linear curve and refuses unordered points on reading, because the search
 * relies on their order.
 */
#include "engine/maths/Curve.h"

#include "engine/records/Records.h"

float Curve::Evaluate(float x) const
{
    if (Points.empty())
        return 0;
    const auto after = std::find_if(Points.begin(), Points.end(), [x](Vec2 point) { return point.x > x; });
    if (after == Points.begin())
        return after->y;
    const Vec2 before = *(after - 1);
    if (after == Points.end())
        return before.y;
    // Here before.x <= x < after->x, so the divisor is above 0 even where two points share an x.
    // Between (0, 0) and (10, 5), x = 4 gives 2.
    return glm::mix(before.y, after->y, (x - before.x) / (after->x - before.x));
}

void Curve::ReadFrom(const JsonView& json)
{
    ReadValue(json, Points);
    if (Points.empty() || !std::is_sorted(Points.begin(), Points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; }))
        json.Fail("expected at least one point, in order of rising x");
}
