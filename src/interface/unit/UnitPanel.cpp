/*
 * Runs the sheet of a selected human unit, with its capture, loot, upgrade and remove actions.
 * Show stores the unit, and UpdateState works out from it which buttons to show and with what
 * figures. Capture, loot and upgrade test their conditions again on the click, since the state may
 * have changed since the last refresh. The const queries at the end dereference the selected unit,
 * so callers check it first.
 */
#include "interface/unit/UnitPanel.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "civilisations/technology/FractionProgress.h"
#include "framework/text/StringUtility.h"
#include "services/sound/HapticsManager.h"
#include "services/sound/SoundManager.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/ModifiableHex.h"
#include "world/units/Unit.h"
#include "world/units/UnitSettings.h"
#include "world/units/UnitSpawner.h"
#include "world/units/UnitsProgression.h"

void UnitPanel::Show(Unit& unit)
{
    // An open sheet ignores another unit, so changing units takes a Hide first.
    if (_showHidePanel->IsShown() || !unit.BelongsToHuman())
        return;
    _selectedUnit = &unit;
    UpdateState();
    _unitStatsPanel->Present(unit);
    _showHidePanel->Show();
}

void UnitPanel::Hide()
{
    if (!_showHidePanel->IsShown())
        return;
    // With the unit cleared, a click that still arrives while the sheet closes finds nothing to
    // act on.
    _selectedUnit = nullptr;
    _showHidePanel->Hide();
}

void UnitPanel::PrivatizeCity()
{
    if (_selectedUnit && CanCapture())
        _selectedUnit->PrivatizeCity();
    // Runs even if nothing was captured, so that a button that no longer applies disappears.
    UpdateState();
}

void UnitPanel::Looting()
{
    // The loot is looked up before LootImprovment changes the hex, because the lookup depends on
    // the improvement being there.
    if (const HexUpgrade* loot = _selectedUnit ? ImprovementToLoot() : nullptr) {
        Unit& unit = *_selectedUnit;
        unit.Owner().AddCurrency(&unit.OccupatedHex().Object(), CurrencyType::Gold, loot->LootingIncome);
        unit.LootImprovment();
        _hapticsManager->PlaySelection();
        SoundManager::PlaySound(SoundType::Plunder);
    }
    UpdateState();
}

void UnitPanel::UpgradeUnit()
{
    // The gold may have gone while the sheet was open.
    const std::optional<Upgrade> upgrade = _selectedUnit ? UpgradeOnOffer() : std::nullopt;
    if (!upgrade || !CanPay(*upgrade)) {
        UpdateState();
        return;
    }

    // Owner, home and hex are fetched before the unit is killed, as the replacement needs all
    // three. Hide then clears the selection, so nothing below may go through it.
    Fraction& owner = _selectedUnit->Owner();
    CityModifier* home = _selectedUnit->CityOwner();
    HexDestination& hex = _selectedUnit->OccupatedHex();
    // The old unit goes before the new one is spawned on the same hex.
    _selectedUnit->Kill(true);
    Hide();

    Unit& veteran =
        _unitSpawner->Spawn(upgrade->Next.UnitType, hex, _unitSpawner->DefaultEuler(), owner, home, upgrade->Price);
    // A unit may have no home city, and its replacement then joins no city's army.
    if (home)
        home->AddArmy(veteran);
    owner.UpdateIncome();
    _hapticsManager->PlaySelection();
    SoundManager::PlaySound(SoundType::UnitBuy);
}

void UnitPanel::Remove()
{
    if (!_selectedUnit)
        return;
    _selectedUnit->Kill();
    SoundManager::PlaySound(SoundType::Remove);
    Hide();
}

void UnitPanel::Awake()
{
    _privatizeCityButton->Button().Clicked.Subscribe(*this, &UnitPanel::PrivatizeCity);
    _lootingImprovmentButton->Button().Clicked.Subscribe(*this, &UnitPanel::Looting);
    _upgradeButton->Button().Clicked.Subscribe(*this, &UnitPanel::UpgradeUnit);
    _removeButton->Button().Clicked.Subscribe(*this, &UnitPanel::Remove);
}

void UnitPanel::UpdateState()
{
    if (!_selectedUnit)
        return;
    _privatizeCityButton->setVisible(CanCapture());

    const HexUpgrade* loot = ImprovementToLoot();
    _lootingImprovmentButton->setVisible(loot != nullptr);
    if (loot)
        _lootingImprovmentButton->SetGain(PlainNumber(loot->LootingIncome));

    const std::optional<Upgrade> upgrade = UpgradeOnOffer();
    _upgradeButton->setVisible(upgrade.has_value());
    if (upgrade) {
        _upgradeButton->SetTier(upgrade->Level);
        // An upgrade that costs too much is still shown, with its price marked as out of reach;
        // UpgradeUnit refuses the click.
        _upgradeButton->SetCost(std::to_string(upgrade->Price), CanPay(*upgrade));
    }
}

bool UnitPanel::CanCapture() const
{
    const CityModifier* city = _selectedUnit->OccupatedCity();
    // The unit must still be able to act and must stand in a city of another owner; off a city the
    // pointer is null and the answer is no.
    return _selectedUnit->CanDoAction() && city && city->Owner() != &_selectedUnit->Owner();
}

const HexUpgrade* UnitPanel::ImprovementToLoot() const
{
    const ModifiableHex& hex = _selectedUnit->OccupatedHex().ModifiableHex();
    // Compares addresses, so a hex whose owner is null counts as foreign too.
    const bool isForeign = hex.FractionHexModifier().Owner() != &_selectedUnit->Owner();
    if (!_selectedUnit->CanDoAction() || !isForeign || !hex.ImprovmentModifier().HasImprovment())
        return nullptr;
    return _globalSOContainer->CellImprovments->Upgrades[hex.HexCreator().BuildingType()];
}

std::optional<UnitPanel::Upgrade> UnitPanel::UpgradeOnOffer() const
{
    const UnitsProgression& lines = *_globalSOContainer->UnitsProgression;
    const Fraction& owner = _selectedUnit->Owner();
    const UnitProgressionInfo place = lines.GetProgressionInfo(_selectedUnit->Type(), owner);
    // Levels count from 0. In a line of 3, a unit at level 1 may be offered level 2, while one at
    // level 2 gets nothing, as 3 is not below the count. The count is tested first, so progress is
    // not asked about a level beyond the line.
    const int level = place.Level + 1;
    if (level >= lines.LineOf(place.Type).Count() || !owner.Progress().CanUpgradeUnit(place.Type, level))
        return std::nullopt;
    // The next unit depends on the owner's culture as well as on the line and level.
    const UnitOfLevel next = lines.GetProgressionOfLevel(place.Type, owner.Culture(), level);
    return Upgrade{*next.Settings, level, next.Price};
}

bool UnitPanel::CanPay(const Upgrade& upgrade) const
{
    return _selectedUnit->Owner().CheckEnoughCurrency(CurrencyType::Gold, static_cast<float>(upgrade.Price));
}
