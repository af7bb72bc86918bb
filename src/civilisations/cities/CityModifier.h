#pragma once

#include "civilisations/cities/CityArmy.h"
#include "civilisations/cities/CityInteractions.h"
#include "engine/assets/Sprite.h"
#include "world/hexes/HexModifier.h"
#include "world/units/UnitProgressionType.h"
#include "world/units/UnitType.h"

#include <string>
#include <vector>

class CameraContolller;
class CitiesManager;
class CityModel;
class EffectsManager;
class Fraction;
class HexDestination;
class HexNeighbor;
class HexUnlocker;
class OverheadWidgetsPort;
class SelectionPanelsPort;
class Unit;
class UnitSpawner;
struct FractionInfo;
struct GlobalSOContainer;
struct HexUpgrade;

/// A city on its centre hex. The improvements on its territory give it income and population, and the population
/// gives it its level: its model, the reach of its borders and the size of its army.
class CityModifier final : public HexModifier {
public:
    CallbackList<> Updated;

    ::HexDestination& HexDestination() const;
    /// The ID of its centre hex, by which a save knows it.
    const std::string& HexID() const;
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// Null only until the session's set-up has dealt the cities.
    Fraction* Owner() const { return _owner; }
    /// For Fraction::PrivatizeCity.
    void SetOwner(Fraction& civilization, const FractionInfo& culture, bool withPoints, const std::string& name,
                  bool updateState);
    /// Takes a camp off the map.
    void DestroyCity();

    /// Marked on the map as a place to start from; the actual capital is Fraction::Capital.
    bool IsCapital() const { return _isCapital; }
    void SetIsCapital(bool isCapital) { _isCapital = isCapital; }
    /// A barbarian camp.
    bool IsBarbarians() const { return _isBarbarians; }
    void SetIsBarbarians(bool isBarbarians) { _isBarbarians = isBarbarians; }
    /// Computer players go for a neutral city only if it is.
    bool IsVisialbe() const { return _isVisible; }
    void SetIsVisialbe(bool isVisible) { _isVisible = isVisible; }
    /// Where a camp launches its ships, if anywhere.
    ::HexDestination* BarbariansDock() const { return _barbariansDock; }
    void SetBarbariansDock(::HexDestination* dock) { _barbariansDock = dock; }

    /// The centre first. A neutral city has none.
    const std::vector<HexNeighbor*>& Territory() const { return _myHexes; }
    /// Restores a saved territory, which then stays as it is until the session has started.
    void SetTerritory(std::vector<HexNeighbor*> hexes);

    const std::vector<const HexUpgrade*>& Upgrades() const { return _upgrades; }
    bool HasDock() const { return _dockDestination != nullptr; }
    ::HexDestination* DockDestination() const { return _dockDestination; }
    float Population() const { return _population; }
    /// From 0; -1 for a city that has always been neutral.
    int TargetLevel() const { return _targetLevel; }

    float Income() const;
    // Both last until the next income is paid.
    float IncomeMultiplier() const { return _incomeMultipier; }
    void SetIncomeMultiplier(float multiplier) { _incomeMultipier = multiplier; }
    bool IsIncomeFrozen() const { return _incomeIsFreeze; }
    void SetIncomeFreeze(bool isFrozen) { _incomeIsFreeze = isFrozen; }
    void ResetIncomeEffects();

    /// Works out everything again. The model is replaced when the level has changed, or with `updateCulture`.
    void UpdateState(bool updateCulture);
    void UpdateImprovments();
    /// Marks the resources that the human can build on.
    void UpdateBuildHexes();
    void UpdateInfoPanel();

    ::CityArmy& CityArmy() { return _cityArmy; }
    const ::CityArmy& CityArmy() const { return _cityArmy; }
    ::CityInteractions& CityInteractions() { return _cityInteractions; }
    const ::CityInteractions& CityInteractions() const { return _cityInteractions; }
    void AddArmy(Unit& unit);
    void RemoveArmy(Unit& unit);

    /// The army has room, and the hex, if one is given, is free.
    bool CanSpawnUnit(const ::HexDestination* to = nullptr) const;
    bool CanSpawnUnyUnit() const;
    bool CanSpawnUnitInDock() const;

    // These charge the price whether or not the owner has it. A null hex stands for the centre.
    bool TryBuyUnitOfProgression(UnitProgressionType type);
    bool TryBuyUnit(UnitType type, ::HexDestination* to = nullptr);
    /// Takes no notice of the army's size, and does not count as a purchase.
    bool TrySpawnUnit(UnitType type, ::HexDestination* to = nullptr);

    int GetPriority() const override { return 3; }
    void OnSelected() override;
    void OnUnselected() override;

private:
    void ChangeHands(Fraction& taker, bool withPoints);
    void MarkTerritory();
    void UpdateLevel(bool updateCulture);
    void UpdateTerritory(bool withBounce);
    void ShowNeutralModel();
    void ShowModel(const FractionInfo& culture, int set, int level);
    void AnnounceNewLook();

    std::string _name = "City";
    Fraction* _owner = nullptr;
    const FractionInfo* _rulerCulter = nullptr;
    bool _isCapital = false;
    bool _isBarbarians = false;
    bool _isVisible = true;
    ::HexDestination* _barbariansDock = nullptr;

    std::vector<HexNeighbor*> _myHexes;
    bool _isTerritoryRestored = false;
    std::vector<const HexUpgrade*> _upgrades;
    ::HexDestination* _dockDestination = nullptr;
    float _population = 1;
    int _targetLevel = -1;
    float _currentIncome = 0;
    float _incomeMultipier = 1;
    bool _incomeIsFreeze = false;

    ::CityArmy _cityArmy{*this};
    ::CityInteractions _cityInteractions{*this};
    Handle<CityModel> _cityModel;
    bool _hasInfoPanel = false;

    Inject<CameraContolller> _cameraContolller;
    Inject<CitiesManager> _citiesManager;
    Inject<EffectsManager> _effectsManager;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<HexUnlocker> _hexUnlocker;
    Inject<OverheadWidgetsPort> _overheadWidgets;
    Inject<SelectionPanelsPort> _panels;
    Inject<UnitSpawner> _unitSpawner;
};
