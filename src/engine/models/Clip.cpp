/*
 * Turns authored keys into smooth curves and blends their values into a pose. AddTrack checks the
 * keys, closes the loop if there is one, then works out slopes; Blend wraps the time, samples each
 * track and moves that track's part by the weight. Sampling relies on the strictly rising times
 * that AddTrack enforces.
 */
#include "engine/models/Clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

/// Rounding in an authored last key is forgiven up to this many seconds.
constexpr float TIME_TOLERANCE = 0.002F;

/// The slope at a key between two stretches. It is flat where the motion turns back, so no key is overshot.
glm::mat3 SlopeBetween(const glm::mat3& before, const glm::mat3& after)
{
    // Where both slopes have the same sign this is their harmonic mean, which leans to the gentler
    // one: 1 and 3 give 1.5. Opposite signs, or a level stretch, leave 0.
    glm::mat3 slope{0};
    for (int channel = 0; channel < 3; ++channel) {
        for (int axis = 0; axis < 3; ++axis) {
            const float product = before[channel][axis] * after[channel][axis];
            if (product > 0)
                slope[channel][axis] = 2 * product / (before[channel][axis] + after[channel][axis]);
        }
    }
    return slope;
}

} // namespace

void PartPose::MoveTowards(const PartPose& target, float share)
{
    // Copies the target's angles exactly. The short way from 10 to 350 degrees would end at -10
    // instead.
    if (share >= 1) {
        *this = target;
        return;
    }
    const Vec3 turn = target.Turn - Turn;
    // Whole turns are taken out of the difference: from 350 to 10 it is -340, which becomes +20.
    Turn += (turn - glm::round(turn / 360.0F) * 360.0F) * share;
    Move = glm::mix(Move, target.Move, share);
    Scale = glm::mix(Scale, target.Scale, share);
}

Clip::Clip(const ClipRecord& record)
    : _length(record.Length), _loops(record.Loop), _holds(record.Hold), _isLinear(record.Linear)
{
    if (_length <= 0)
        throw std::invalid_argument("expected a Length above 0");
}

void Clip::AddTrack(size_t part, const std::vector<KeyRecord>& keys)
{
    if (keys.empty())
        throw std::invalid_argument("expected at least one key");

    Track track{.Part = part, .Keys = {}};
    for (const KeyRecord& key : keys) {
        // The first key may come later than 0, but equal times are refused, as Smooth and Sample
        // divide by the gap between keys.
        const bool rises = track.Keys.empty() ? key.Time >= 0 : key.Time > track.Keys.back().Time;
        if (!rises || key.Time > _length + TIME_TOLERANCE)
            throw std::invalid_argument("expected key times that rise from 0 to the clip's Length");
        track.Keys.push_back({.Time = key.Time, .Value = {key.Move, key.Turn, key.Scale}});
    }
    // The loop is closed before smoothing, so that the closing key gets a slope too.
    if (_loops)
        CloseLoop(track.Keys);
    Smooth(track.Keys);
    _tracks.push_back(std::move(track));
}

void Clip::CloseLoop(std::vector<Key>& keys) const
{
    const float again = keys.front().Time + _length;
    // With a Length of 2 and a first key at 0.5, a copy goes in at 2.5. A last key already within
    // the tolerance of that time serves as the closing key itself.
    if (keys.back().Time < again - TIME_TOLERANCE)
        keys.push_back({.Time = again, .Value = keys.front().Value});
}

void Clip::Smooth(std::vector<Key>& keys) const
{
    const auto stretch = [&](size_t i) {
        return (keys[i + 1].Value - keys[i].Value) / (keys[i + 1].Time - keys[i].Time);
    };
    for (size_t i = 1; i + 1 < keys.size(); ++i)
        keys[i].Slope = SlopeBetween(stretch(i - 1), stretch(i));
    // Both end keys are the same moment of the loop, so they share a slope and the seam does not
    // show. Without a loop the ends stay flat.
    if (_loops && keys.size() > 1)
        keys.front().Slope = keys.back().Slope = SlopeBetween(stretch(keys.size() - 2), stretch(0));
}

Clip::Channels Clip::Sample(const std::vector<Key>& keys, float time) const
{
    // A time before the first key belongs to the stretch that leads to the closing key: in the
    // example of 0.5 and 2.5, time 0.2 is looked up as 2.2.
    if (_loops && time < keys.front().Time)
        time += _length;
    const auto next = std::find_if(keys.begin(), keys.end(), [&](const Key& key) { return key.Time > time; });
    if (next == keys.begin())
        return keys.front().Value;
    if (next == keys.end())
        return keys.back().Value;

    const Key& from = *std::prev(next);
    const Channels change = next->Value - from.Value;
    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    if (_isLinear)
        return from.Value + change * t;
    // A cubic Hermite curve. The slope terms vanish at t = 0 and t = 1, so the keys' values are
    // met exactly.
    return from.Value + change * (t * t * (3 - 2 * t)) +
           (from.Slope * (1 - t) - next->Slope * t) * (t * (1 - t) * span);
}

void Clip::Blend(std::span<PartPose> pose, float time, float weight) const
{
    if (_loops)
        time -= std::floor(time / _length) * _length;

    for (const Track& track : _tracks) {
        const Channels value = Sample(track.Keys, time);
        pose[track.Part].MoveTowards({value[0], value[1], value[2]}, weight);
    }
}
