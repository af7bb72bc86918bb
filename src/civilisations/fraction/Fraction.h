#pragma once

#include "civilisations/cultures/FractionType.h"
#include "civilisations/fraction/CurrencyType.h"
#include "civilisations/fraction/FractionFreeInfo.h"
#include "civilisations/statuses/FractionStatusData.h"
#include "civilisations/technology/TechnologyType.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

class ArmyMaintenance;
class CityModifier;
class FractionIncome;
class FractionMiracle;
class FractionProgress;
class FractionStatuses;
class FractrionWallet;
class NoticesPort;
class Player;
class PlayersManager;
class StepByStepManager;
class Unit;
class WalletPort;
struct FractionFeature;
struct FractionInfo;
struct SerializableCivilization;

/// What a civilisation begins with: the start values of a new game, or the saved ones.
struct FractionStart {
    float Gold = 0;
    float Points = 0;
    std::vector<TechnologyType> UnlockedTechnologies{};
    int CitiesNamesCount = 0;
    bool IsUnlockedForPlayer = false;
    FractionFreeInfo FreeInfo{};
    SerializableDictionary<FractionStatusType, FractionStatusData> Statuses{};
};

/// One civilisation: the human's, a computer player's or the barbarians'. It outlives its defeat.
class Fraction final : public Component {
public:
    static constexpr float FULL_WALLET = 2147483648.0F;

    Fraction();
    ~Fraction() override;

    CallbackList<> WalletUpdated;
    /// What the civilisation can buy or do may have changed.
    CallbackList<> MakeAction;
    CallbackList<CityModifier&> CityCaptured;

    /// The player is initialised first.
    void Initialize(::Player& player, const FractionInfo& culture, const FractionStart& start);
    SerializableCivilization Serialize() const;

    void OnStartStep();
    void OnEndStep();
    void OnMakeAction() { MakeAction.Raise(); }

    ::Player& Player() const { return *_player; }
    bool IsHuman() const;
    bool IsNeutral() const { return CultureType() == FractionType::NEUTRAL; }

    const FractionInfo& Culture() const { return *_culture; }
    const FractionFeature& Feature() const;
    FractionType CultureType() const;
    ::Color Color() const;
    ::Color UnitsMaterial() const;

    FractrionWallet& Wallet() const { return *_wallet; }
    FractionProgress& Progress() const { return *_progress; }
    ::ArmyMaintenance& ArmyMaintenance() const { return *_armyMaintenance; }
    ::FractionIncome& FractionIncome() const { return *_fractionIncome; }
    ::FractionMiracle& FractionMiracle() const { return *_fractionMiracle; }
    FractionStatuses& Statuses() const { return *_fractionStatuses; }
    FractionFreeInfo& FreeInfo() { return _fractionFreeInfo; }
    const FractionFreeInfo& FreeInfo() const { return _fractionFreeInfo; }

    /// In the order in which they were gained.
    const std::vector<CityModifier*>& Cities() const { return _cities; }
    int CitiesCount() const { return static_cast<int>(_cities.size()); }
    /// The barbarians and the defeated have none.
    CityModifier* Capital() const { return _capital; }

    /// With an empty name, the city keeps its own or is given the culture's next.
    void PrivatizeCity(CityModifier& city, bool isCapital, bool withPoints, const std::string& name,
                       bool updateCityState);
    /// For the city to call. Losing the capital with no other city left is defeat.
    void LoseCity(CityModifier& city);
    std::string GetNewCityName();
    /// Has every city work out its figures again.
    void UpdateAllCities();

    const std::vector<Unit*>& Army() const { return _army; }
    /// A copy of the army, for a walk during which units may die.
    std::vector<Unit*> ArmyRoster() const { return _army; }
    void AddArmy(Unit& unit);
    void RemoveArmy(Unit& unit);

    /// The human's gain from a place in the world arrives only as its coins land.
    void AddCurrency(const SceneObject* from, CurrencyType currency, float count);
    float GetCurrencyCount(CurrencyType currency) const;
    float PointsCount() const { return GetCurrencyCount(CurrencyType::Point); }
    bool CheckEnoughCurrency(CurrencyType currency, float cost) const;
    void ClearWallet(CurrencyType currency);
    void MaximizeWallet(CurrencyType currency);

    /// The sum of the cities' incomes.
    float GetIncome() const;
    /// Shows the human its income and upkeep.
    void UpdateIncome();

    /// Whether the human has met this civilisation.
    bool IsUnlockedForPlayer() const { return _isUnlockedForPlayer; }
    void SetIsUnlockedForPlayer(bool isMet) { _isUnlockedForPlayer = isMet; }
    void UnlockForPlayer();

    /// Whether the human has been warned in this step that it cannot pay its army.
    bool MaintenanceDamageRecieved() const { return _maintenanceDamageRecieved; }
    void SetMaintenanceDamageRecieved(bool isWarned) { _maintenanceDamageRecieved = isWarned; }

private:
    void RestoreStatus(FractionStatusData status);
    void AnnounceCapture(const CityModifier& city);
    void Defeat();

    ::Player* _player = nullptr;
    const FractionInfo* _culture = nullptr;
    FractrionWallet* _wallet = nullptr;
    FractionProgress* _progress = nullptr;
    std::unique_ptr<::ArmyMaintenance> _armyMaintenance;
    std::unique_ptr<::FractionIncome> _fractionIncome;
    std::unique_ptr<::FractionMiracle> _fractionMiracle;
    std::unique_ptr<FractionStatuses> _fractionStatuses;
    FractionFreeInfo _fractionFreeInfo;

    std::vector<CityModifier*> _cities;
    std::vector<Unit*> _army;
    CityModifier* _capital = nullptr;
    int _citiesNamesCount = 0;
    bool _isUnlockedForPlayer = false;
    bool _maintenanceDamageRecieved = false;

    Inject<NoticesPort> _notices;
    Inject<PlayersManager> _playersManager;
    Inject<StepByStepManager> _stepByStepManager;
    Inject<WalletPort> _walletDisplay;
};
