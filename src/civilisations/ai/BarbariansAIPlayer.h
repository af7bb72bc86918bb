#pragma once

#include "civilisations/ai/AIPlayer.h"
#include "civilisations/ai/BarbariansData.h"

class CameraContolller;
class CityModifier;
class UnitSpawner;
struct BarbariansAITypeSettings;

/// Plays the neutral player: its camps send out raiders, which fight, loot and sack, but never take a city.
class BarbariansAIPlayer final : public AIPlayer {
public:
    /// The running session's.
    static ::BarbariansData& BarbariansData();

    void Initialize(Fraction& civilization, ::AIType aIType, float targetPoints) override;
    void MoveStep(int stepNum) override;
    bool OfferAnswer() override { return false; }

private:
    Routine StepProcess(int stepNum);

    Routine UnitsProcess();
    Routine UnitProcess(Handle<Unit> unit, Hexes availableHexes);
    Routine DwellOn(Handle<Unit> unit, float seconds);
    void BarbCity(Unit& unit, CityModifier& city);
    static std::vector<CityModifier*> GetCitiesInRange(const Hexes& availableHexes);

    Routine CitiesProcess();
    void CampProcess(CityModifier& camp);
    bool SpawnUnit(CityModifier& camp, bool isWater);

    const BarbariansAITypeSettings* _barbariansAITypeSettings = nullptr;
    Inject<CameraContolller> _cameraContolller;
    Inject<UnitSpawner> _unitSpawner;
};
