/*
 * Keeps a city's owner, territory, level, income and army in step with one another. SetOwner marks
 * the hexes and then, through UpdateState, the improvements give the population, the population
 * gives the level, and the level picks the model and the reach of the borders, which in turn
 * decide which improvements count. UpdateState reads the owner and the ruling culture without a
 * check, so SetOwner has to come first. Units enter through AddArmy, whether bought or simply
 * spawned, and listeners learn of changes through Updated.
 */
#include "civilisations/cities/CityModifier.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/BarbariansCity.h"
#include "civilisations/cities/CitiesManager.h"
#include "civilisations/cities/CitiesSettings.h"
#include "civilisations/cities/CityBorders.h"
#include "civilisations/cities/CityModel.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/cultures/Fractions.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "civilisations/technology/FractionProgress.h"
#include "framework/text/Locale.h"
#include "ports/OverheadWidgetsPort.h"
#include "ports/SelectionPanelsPort.h"
#include "services/sound/SoundManager.h"
#include "session/setup/SessionInstall.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/HexUnlocker.h"
#include "world/units/UnitSettings.h"
#include "world/units/UnitSpawner.h"
#include "world/units/UnitsProgression.h"
#include "world/visuals/EffectsManager.h"

#include <algorithm>

namespace {

// Where a culture's models are.
constexpr int CITY_MODELS = 0;
constexpr int CAMP_MODELS = 1;

std::string Localised(const std::string& name)
{
    // A name that begins with the locale prefix is a key to look up; another name is used as it
    // stands.
    return name.starts_with(LocaleKey::PREFIX) ? Locale::GetText(name) : name;
}

// True for a hex that has a resource, no improvement yet, and at least one build action whose flag
// is set for this builder.
bool InvitesBuilding(const ModifiableHex& hex, const Fraction& builder)
{
    if (hex.HexCreator().Resource() == ResourceType::None || hex.ImprovmentModifier().HasImprovment())
        return false;
    const ImprovmentModifier::Actions actions = hex.ImprovmentModifier().GetAvailableActionsForBuild(builder);
    return std::ranges::any_of(actions, [](const auto& action) { return action.second; });
}

} // namespace

HexDestination& CityModifier::HexDestination() const
{
    return Modifiable().HexDestination();
}

const std::string& CityModifier::HexID() const
{
    return Modifiable().HexCreator().ID();
}

void CityModifier::SetOwner(Fraction& civilization, const FractionInfo& culture, bool withPoints,
                            const std::string& name, bool updateState)
{
    // The present owner gets nothing from a second call: no new name, no points and no update,
    // even with another culture.
    if (_owner == &civilization)
        return;

    if (!name.empty())
        _name = Localised(name);
    if (_owner)
        ChangeHands(civilization, withPoints);
    else if (name.empty())
        _name = civilization.GetNewCityName();

    // ChangeHands needs the old owner, so _owner changes only after it, while MarkTerritory below
    // needs the new one.
    _rulerCulter = &culture;
    _owner = &civilization;
    MarkTerritory();

    if (civilization.IsNeutral() && _isBarbarians)
        Object().Add<BarbariansCity>().Initialize(*this);
    else if (civilization.IsHuman())
        _hexUnlocker->UnlockRange(HexDestination(), _globalSOContainer->CitiesSettings->CityViewRange);

    // A new ruler needs a new model even at an unchanged level, hence true.
    if (updateState)
        UpdateState(true);
    _citiesManager->ChangeCityState(*this);
}

void CityModifier::ChangeHands(Fraction& taker, bool withPoints)
{
    // _owner is still the loser here. A city won from a neutral owner gets a fresh name from the
    // taker; one won from another civilisation is not renamed here.
    const bool wasNeutral = _owner->IsNeutral();
    if (wasNeutral)
        _name = taker.GetNewCityName();
    if (withPoints) {
        const CitiesSettings& settings = *_globalSOContainer->CitiesSettings;
        const int reward = wasNeutral ? settings.NeutralPrivatizePoints : settings.PlayerPrivatizePoints;
        taker.AddCurrency(&Object(), CurrencyType::Point, static_cast<float>(reward));
    }
    _owner->LoseCity(*this);
    _cityArmy.ClearArmy();
}

void CityModifier::MarkTerritory()
{
    // The centre is marked apart from the list, because a neutral city's list is empty.
    Modifiable().FractionHexModifier().SetOwner(_owner, this);
    for (const HexNeighbor* hex : _myHexes)
        hex->ModifiableHex().FractionHexModifier().SetOwner(_owner, this);
}

void CityModifier::DestroyCity()
{
    Modifiable().RemoveModifier(*this);
    _citiesManager->RemoveCity(*this);
    _owner->LoseCity(*this);
    _cityArmy.ClearArmy();

    // A neutral city holds its centre without having it in a territory.
    CityBorders::Replace(_myHexes, {}, *this);
    Modifiable().FractionHexModifier().SetOwner(nullptr, nullptr);
    Modifiable().HexNeighbor().UpdateBorders();

    if (_cityModel)
        _cityModel->Kill();
    // Comes last, since the steps above still use this component's members.
    DestroyComponent();
}

void CityModifier::SetTerritory(std::vector<HexNeighbor*> hexes)
{
    CityBorders::Replace(_myHexes, std::move(hexes), *this);
    _isTerritoryRestored = true;
}

float CityModifier::Income() const
{
    // A freeze wins over the multiplier.
    if (_incomeIsFreeze)
        return 0;
    // Fractions are dropped only when a multiplier is at work: an income of 7.5 stays 7.5 at 1,
    // but at 1.5 it becomes 11.25 and pays 11.
    return _incomeMultipier == 1 ? _currentIncome : std::trunc(_currentIncome * _incomeMultipier);
}

void CityModifier::ResetIncomeEffects()
{
    _incomeMultipier = 1;
    _incomeIsFreeze = false;
}

// The branch goes by the ruling culture, not by the owner. Under a neutral culture the
// improvements and the level are not worked out, so population, income and level keep the values
// they had.
void CityModifier::UpdateState(bool updateCulture)
{
    if (_rulerCulter->CultureType == FractionType::NEUTRAL)
        ShowNeutralModel();
    else
        UpdateLevel(updateCulture);

    UpdateInfoPanel();
    _owner->UpdateIncome();
    Updated.Raise();
}

void CityModifier::UpdateLevel(bool updateCulture)
{
    // This first pass supplies the population that decides the level; the pass after the borders
    // have moved brings the income and population up to date.
    UpdateImprovments();
    const int level = _owner->Feature().GetTargetCityLevel(_population);
    // Compared before _targetLevel is overwritten. A city that has had no level yet holds -1, so
    // its first one counts as a change and gets a model.
    const bool changesLook = updateCulture || level != _targetLevel;
    // The level is not worked out again after the second pass, so population gained from new
    // borders counts towards it at a later update.
    _targetLevel = level;
    if (changesLook) {
        ShowModel(*_rulerCulter, CITY_MODELS, level);
        AnnounceNewLook();
    }

    // The new borders may take in improvements, or leave some out.
    UpdateTerritory(changesLook);
    UpdateImprovments();
    UpdateBuildHexes();
}

// Borders stand still only when both conditions hold. A city without a saved territory gets its
// borders during the set-up too, and a restored one follows its level again once the session is
// initialised.
void CityModifier::UpdateTerritory(bool withBounce)
{
    // Who holds a contested hex depends on who grew first, which a save does not tell.
    if (_isTerritoryRestored && !SessionInstall::SessionIsInitialized())
        return;
    const CityLevel& level = _globalSOContainer->CitiesSettings->CityLevels.at(_targetLevel);
    CityBorders::UpdateBorders(level.Cells, _myHexes, *this, withBounce);
}

/// The barbarians take their cities only while the session is being set up, where nothing is to be celebrated.
void CityModifier::ShowNeutralModel()
{
    ShowModel(*_globalSOContainer->Cultures->NeutralCulture, _isBarbarians ? CAMP_MODELS : CITY_MODELS, 0);
}

// Needs a set that exists and holds at least one model. Levels past its end repeat the last one:
// with three models, levels 0 to 2 have their own and level 3 shows the third again.
void CityModifier::ShowModel(const FractionInfo& culture, int set, int level)
{
    // The old model shrinks and removes itself while the new one grows, so the handle can move on
    // at once.
    if (_cityModel)
        _cityModel->Retire(_globalSOContainer->CitiesVisualSettings->PastModelBounseScaleDuration);
    const std::vector<ModelName>& models = culture.CityModels.at(set);
    const ModelName& model = level < std::ssize(models) ? models[level] : models.back();
    _cityModel = &CityModel::Create(model, culture.BorderColor, *this);
}

void CityModifier::AnnounceNewLook()
{
    // The effect is shown for whichever owner the city has; the camera and the sound below are for
    // the human's cities.
    _effectsManager->Create(EffectType::Build, Object().Position());
    // While a session is being built, the camera stays where the set-up has put it.
    if (_owner->IsHuman() && SessionInstall::SessionIsInitialized()) {
        _cameraContolller->SetFollow(Object(), false);
        SoundManager::PlaySound(SoundType::CityGrow);
    }
}

// Starts again from the settings at each call, so repeated calls do not pile up. With a start
// income of 2 and two improvements that bring 1 each, GetCityIncome receives 4.
void CityModifier::UpdateImprovments()
{
    const FractionFeature& feature = _owner->Feature();
    float income = static_cast<float>(feature.CitiesSettings().StartIncome);
    _population = static_cast<float>(feature.CitiesSettings().StartPopulation);
    _upgrades.clear();
    // Cleared so that a dock whose hex has left the territory no longer counts.
    _dockDestination = nullptr;

    for (const HexNeighbor* hex : _myHexes) {
        const InteractionActionType building = hex->ModifiableHex().HexCreator().BuildingType();
        if (building == InteractionActionType::None)
            continue;
        const HexUpgrade& upgrade = *_globalSOContainer->CellImprovments->Upgrades[building];
        _upgrades.push_back(&upgrade);
        _population += feature.GetImprovmentPopulation(upgrade, *_owner);
        income += feature.GetImprovmentIncome(upgrade, *_owner);
        // With several docks, the last one in the order of the territory is kept.
        if (upgrade.BuildType == InteractionActionType::Dock)
            _dockDestination = &hex->HexDestination();
    }
    // Has to follow the loop: the feature receives the city itself, and the Aztec one reads its
    // population.
    _currentIncome = feature.GetCityIncome(*this, *_owner, income);
}

void CityModifier::UpdateBuildHexes()
{
    for (const HexNeighbor* place : _myHexes) {
        const ModifiableHex& hex = place->ModifiableHex();
        // Written for each hex, false included, so that old marks go out when the owner changes or
        // an improvement is built.
        hex.HexCreator().SetBuildState(_owner->IsHuman() && InvitesBuilding(hex, *_owner));
    }
}

void CityModifier::UpdateInfoPanel()
{
    // The panel is created at most once. A city whose centre is still locked gets it from a later
    // call, which is why each UpdateState tries again.
    if (_hasInfoPanel || !Modifiable().HexNeighbor().IsUnlocked() || (_owner && _owner->IsNeutral()))
        return;
    _hasInfoPanel = true;
    _overheadWidgets->CreateCityWidget(*this);
}

void CityModifier::AddArmy(Unit& unit)
{
    _cityArmy.AddArmy(unit);
    Updated.Raise();
}

void CityModifier::RemoveArmy(Unit& unit)
{
    _cityArmy.RemoveArmy(unit);
    Updated.Raise();
}

bool CityModifier::CanSpawnUnit(const ::HexDestination* to) const
{
    // Without a hex only the army's room is checked; whether the centre is free is then left to
    // TrySpawnUnit.
    return !(to && to->IsOccupated()) && _cityArmy.HasFreeArmySlot(_targetLevel);
}

bool CityModifier::CanSpawnUnyUnit() const
{
    return CanSpawnUnitInDock() || CanSpawnUnit(&HexDestination());
}

bool CityModifier::CanSpawnUnitInDock() const
{
    // HasDock must come first, as CanSpawnUnit would take a null dock for no hex given and look at
    // the army alone.
    return HasDock() && CanSpawnUnit(_dockDestination);
}

bool CityModifier::TryBuyUnitOfProgression(UnitProgressionType type)
{
    const int level = _owner->Progress().GetUnitProgression(type);
    const bool isShip = type == UnitProgressionType::Ships;
    // Ships need a dock. Without this test their null destination would mean the centre, on land.
    if (level == FractionProgress::LOCKED || (isShip && !HasDock()))
        return false;

    const UnitOfLevel unit =
        _globalSOContainer->UnitsProgression->GetProgressionOfLevel(type, _owner->Culture(), level);
    return unit.Settings && TryBuyUnit(unit.Settings->UnitType, isShip ? _dockDestination : nullptr);
}

bool CityModifier::TryBuyUnit(UnitType type, ::HexDestination* to)
{
    // Both tests are needed: the first knows the army's limit, the second turns a null hex into
    // the centre and checks that it is free. A refusal leaves the count of purchases alone.
    if (!CanSpawnUnit(to) || !TrySpawnUnit(type, to))
        return false;
    _cityInteractions.AddUntisCount();
    // AddArmy has already raised this once, but before the purchase was counted.
    Updated.Raise();
    _owner->OnMakeAction();
    return true;
}

bool CityModifier::TrySpawnUnit(UnitType type, ::HexDestination* to)
{
    ::HexDestination& hex = to ? *to : HexDestination();
    // Checked here as well, because callers may come straight to this method.
    if (hex.IsOccupated())
        return false;
    AddArmy(_unitSpawner->Spawn(type, hex, _unitSpawner->DefaultEuler(), *_owner, this));
    _owner->UpdateIncome();
    return true;
}

void CityModifier::OnSelected()
{
    _panels->ShowCityPanel(*this);
}

void CityModifier::OnUnselected()
{
    _panels->HideCityPanel();
}
