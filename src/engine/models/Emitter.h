#pragma once

#include "engine/models/Mesh.h"
#include "engine/models/ModelRecord.h"
#include "engine/models/Scatter.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

/// One run of a model's emitters, in seconds since it began.
struct EmitterRun {
    float Time = 0;
    float StopTime = std::numeric_limits<float>::infinity(); ///< No particle of a stream is born after this.
    std::uint32_t Seed = 0;
};

struct Particle {
    Mat4 Transform; ///< In model space.
    Paint Tint;

    /// The tint and opacity to draw it with, given those of its object.
    Vec4 TintUnder(Vec4 object) const { return {Tint.Under(object), Tint.Rgba.a * object.a}; }
};

/// A source of particles. It keeps no state: where a particle is follows from the time and a seed.
class Emitter {
public:
    /// Throws std::invalid_argument for a life or count that is not positive.
    Emitter(EmitterRecord record, std::shared_ptr<const Mesh> shape, std::vector<Paint> tints);

    const std::shared_ptr<const Mesh>& Shape() const { return _shape; }
    int Count() const { return _record.Count; }
    float Life() const { return _record.Life; }
    bool IsBurst() const { return _record.Burst; }

    /// No particle ever gets further than this from the model's origin.
    float Reach() const;

    /// The particle that fills `slot` (0 to Count() - 1) at that moment, if one does.
    std::optional<Particle> ParticleAt(int slot, const EmitterRun& run) const;

private:
    Particle Fly(float age, Scatter scatter) const;
    float SizeAt(float age) const;

    EmitterRecord _record;
    std::shared_ptr<const Mesh> _shape;
    std::vector<Paint> _tints;
};
