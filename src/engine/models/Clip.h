#pragma once

#include "engine/models/ModelRecord.h"

#include <span>
#include <vector>

/// A part's offset from rest, about its pivot.
struct PartPose {
    Vec3 Move{0};
    Vec3 Turn{0};
    Vec3 Scale{1};

    /// Goes the given share of the way, turning the short way round.
    void MoveTowards(const PartPose& target, float share);

    bool operator==(const PartPose&) const = default;
};

/// The keyframed motion of a model's parts.
class Clip {
public:
    /// Starts without tracks. Throws std::invalid_argument for a length that is not positive.
    explicit Clip(const ClipRecord& record);

    /// Throws std::invalid_argument unless the keys' times rise and lie within the clip.
    void AddTrack(size_t part, const std::vector<KeyRecord>& keys);

    float Length() const { return _length; }
    bool Loops() const { return _loops; }
    bool Holds() const { return _holds; }

    /// Whether the clip has let go of the model by then, which a looping or holding clip never does.
    bool IsOver(float time) const { return !_loops && !_holds && time >= _length; }

    /// Moves `pose`, which has an entry per part, towards the clip's pose at `time`; `weight` 1 replaces it.
    /// Parts without a track are left alone.
    void Blend(std::span<PartPose> pose, float time, float weight = 1) const;

private:
    /// Move, turn and scale as columns, so that one curve serves all three.
    using Channels = glm::mat3;

    struct Key {
        float Time;
        Channels Value;
        Channels Slope{0};
    };

    struct Track {
        size_t Part;
        std::vector<Key> Keys;
    };

    void CloseLoop(std::vector<Key>& keys) const;
    void Smooth(std::vector<Key>& keys) const;
    Channels Sample(const std::vector<Key>& keys, float time) const;

    float _length;
    bool _loops;
    bool _holds;
    bool _isLinear;
    std::vector<Track> _tracks;
};
