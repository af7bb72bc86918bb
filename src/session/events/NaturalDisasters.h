#pragma once

#include "session/events/GameEvent.h"
#include "world/visuals/EffectsManager.h"

class HexNeighbor;
struct ProjectileTemplate;

/// Hits a land hex of the human and some of those around it, but never a city. Units of any owner suffer.
class LandDisasterEvent : public NegativeGameEvent {
public:
    int Damage = 0;
    int HexesCount = 0; ///< Besides the one in the middle.

    bool CheckFeasibility() const override { return !ExposedCities().empty(); }
    void Show() override;

protected:
    /// How long the human is given to see it happen.
    static constexpr float STRIKE_SECONDS = 1;

    std::vector<HexNeighbor*> PickNeighbors() const;
    void Ravage(const HexNeighbor& hex) const;

    Handle<HexNeighbor> _targetHex;

private:
    std::vector<CityModifier*> ExposedCities() const;
};
BOOST_DESCRIBE_STRUCT(LandDisasterEvent, (NegativeGameEvent), (Damage, HexesCount))

/// A volcano rises and throws lava at its neighbours.
class EruptionEvent final : public LandDisasterEvent {
public:
    GameEffectSettings _poof;
    const ProjectileTemplate* _projectile = nullptr;

private:
    Routine Strike() override;
    void OnLavaLanded(const HexNeighbor& hex);

    int _shotsInFlight = 0;
};
BOOST_DESCRIBE_STRUCT(EruptionEvent, (LandDisasterEvent), (_poof, _projectile))

class TornadoEvent final : public LandDisasterEvent {
    Routine Strike() override;
};
BOOST_DESCRIBE_STRUCT(TornadoEvent, (LandDisasterEvent), ())

/// A wave breaks on a coastal hex of the human, and drowns everything on it and around it.
class TsunamiEvent final : public NegativeGameEvent {
public:
    bool CheckFeasibility() const override { return !Coast().empty(); }
    void Show() override;

private:
    std::vector<HexNeighbor*> Coast() const;
    Routine Strike() override;
    static void ApplyToHex(const HexNeighbor& hex);

    Handle<HexNeighbor> _targetHex;
    bool _hasWaveBroken = false;
};
BOOST_DESCRIBE_STRUCT(TsunamiEvent, (NegativeGameEvent), ())
