#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Listed.h"

#include <cstdint>
#include <optional>

/// Runs the emitters of a model at its object. The renderer finds every particle from the times kept here.
/// A Model component runs its own emitters all the time; this one can be started and stopped.
class ParticleSystem final : public Listed<ParticleSystem> {
public:
    explicit ParticleSystem(ModelName effect) : Effect(std::move(effect)) {}

    ModelName Effect;
    float Duration = 1;
    float SimulationSpeed = 1;

    void Play();

    /// No more particles are born; those in the air live out their time.
    void Stop();

    bool IsPlaying() const { return _startTime && !_stopTime; }
    std::optional<double> StartTime() const { return _startTime; }
    std::optional<double> StopTime() const { return _stopTime; }
    std::uint64_t Seed() const { return _seed; }

private:
    std::optional<double> _startTime;
    std::optional<double> _stopTime;
    std::uint64_t _seed = 0;
};
