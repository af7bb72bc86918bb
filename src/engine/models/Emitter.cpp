/*
 * Computes particles directly from the time, so that frames may be skipped or asked for in any
 * order. ParticleAt finds which life of a slot is running and how old it is; Fly then places the
 * particle from that age and a scatter fixed for that life.
 */
#include "engine/models/Emitter.h"

#include "engine/models/Placement.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

Emitter::Emitter(EmitterRecord record, std::shared_ptr<const Mesh> shape, std::vector<Paint> tints)
    : _record(std::move(record)), _shape(std::move(shape)), _tints(std::move(tints))
{
    if (_record.Life <= 0 || _record.Count < 1)
        throw std::invalid_argument("expected a Life and a Count above 0");
    // Fly picks a tint by remainder, so the list must not be empty.
    if (_tints.empty())
        _tints.push_back({.Tinted = 1});
}

float Emitter::Reach() const
{
    float radius = 0;
    for (const MeshVertex& vertex : _shape->Vertices)
        radius = std::max(radius, glm::length(vertex.Position));

    const float life = _record.Life;
    // Every term is taken at its largest, at full life, so the sum is an upper bound. Swirl is
    // left out because turning about the origin's axis does not change the distance from it.
    const Vec3 start = glm::abs(_record.At) + glm::abs(_record.Area) / 2.0F;
    const Vec3 flight = (glm::abs(_record.Velocity) + glm::abs(_record.Spread)) * life;
    const float fall = std::abs(_record.Gravity) * life * life / 2;
    const float size = std::max({_record.Sizes.x, _record.Sizes.y, _record.Sizes.z});
    return glm::length(start + flight) + fall + radius * size;
}

std::optional<Particle> Emitter::ParticleAt(int slot, const EmitterRun& run) const
{
    const float life = _record.Life;
    // A stream spreads its first births evenly over one life: with a Life of 2 and a Count of 4,
    // slot 1 is born at 0.5, then at 2.5 and so on.
    const float firstBirth = _record.Burst ? 0 : life * static_cast<float>(slot) / static_cast<float>(_record.Count);
    // For that slot at time 3, floor(2.5 / 2) gives generation 1, born at 2.5 and now 0.5 old.
    const float generation = std::floor((run.Time - firstBirth) / life);
    const float birth = firstBirth + generation * life;
    // A negative generation has not been born yet, and a burst has only generation 0. Stopping
    // bars later births but lets a particle born before it finish.
    if (generation < 0 || (_record.Burst ? generation > 0 : birth > run.StopTime))
        return std::nullopt;

    const Scatter scatter = Scatter(run.Seed).With(static_cast<std::uint32_t>(slot));
    return Fly(run.Time - birth, scatter.With(static_cast<std::uint32_t>(generation)));
}

Particle Emitter::Fly(float age, Scatter scatter) const
{
    const Vec3 start = _record.At + scatter.InCube() * _record.Area / 2.0F;
    const Vec3 velocity = _record.Velocity + scatter.InCube() * _record.Spread;
    const Vec3 position = start + velocity * age - Vec3{0, _record.Gravity * age * age / 2, 0};

    Vec3 tumble{0};
    if (_record.Spin != 0) {
        tumble = scatter.InCube() * 180.0F;
        // Each axis keeps turning in the direction of its starting angle, at its own rate.
        tumble += glm::sign(tumble) * Vec3{0.8F, 0.5F, 0.33F} * _record.Spin * age;
    }

    Mat4 transform = Placement(position, tumble, Vec3{SizeAt(age)});
    // Applied from the left, so it carries the placed particle around the model's Y axis.
    if (_record.Swirl != 0)
        transform = Placement(Vec3{0}, {0, _record.Swirl * age, 0}) * transform;
    return {.Transform = transform, .Tint = _tints[scatter.Next() % _tints.size()]};
}

float Emitter::SizeAt(float age) const
{
    // Runs from 0 to 2 over the life, one unit per pair of sizes: 1.5 is halfway from the middle
    // size to the last.
    const float halves = 2 * age / _record.Life;
    const Vec3 sizes = _record.Sizes;
    return halves < 1 ? glm::mix(sizes.x, sizes.y, halves) : glm::mix(sizes.y, sizes.z, halves - 1);
}
