/*
 * Runs the sheet of build actions for the selected hex. Show stores the hex's modifier,
 * UpdateState lists the actions and deals them out to cards, and Click sends a chosen card either
 * straight to ApplyAction or through PurchasePanel, whose confirmation also ends in ApplyAction.
 * Card slots and the entries of the action list share the same index. While the sheet is open,
 * each change of the wallet rebuilds the cards, so the selected modifier must stay set until that
 * subscription is removed.
 */
#include "interface/improvement/UpgradablePanel.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "framework/text/Locale.h"
#include "framework/text/StringUtility.h"
#include "services/sound/HapticsManager.h"
#include "services/sound/SoundManager.h"
#include "session/turns/PlayersManager.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/ModifiableHex.h"

namespace {

/// A sheet that opens this soon after it closed has, to the eye, only changed.
constexpr double REOPEN_SECONDS = 0.1;

constexpr const char* WONDER_STAGE_SPRITE = "icons/actions/Build";

} // namespace

void UpgradablePanel::Show(ImprovmentModifier& modifier)
{
    _selectedModifier = &modifier;
    UpdateState();
    // With nothing to offer, the sheet closes instead of standing empty.
    if (_actions.IsEmpty()) {
        Hide();
        return;
    }

    _buildingStatsPanel->SetOf(Human(), BuildingType());
    // Show also runs on a sheet that is already open, after each action for one. Unsubscribing
    // first keeps it to a single subscription.
    Human().WalletUpdated.Unsubscribe(*this);
    Human().WalletUpdated.Subscribe(*this, &UpgradablePanel::UpdateState);
    _showHidePanel->Show();
    // Closed at 12.00 and shown at 12.05 seconds gives 0.05, which is under 0.1, so this counts as
    // a change of content.
    if (_lastHideTime && Time::RealNow() - *_lastHideTime < REOPEN_SECONDS)
        _showHidePanel->UpdateAniamation();
}

void UpgradablePanel::Hide()
{
    if (!_showHidePanel->IsShown())
        return;
    // Must come before the modifier is cleared, because UpdateState follows that pointer.
    Human().WalletUpdated.Unsubscribe(*this);
    _actions.Clear();
    _selectedModifier = nullptr;
    _showHidePanel->Hide();
    _lastHideTime = Time::RealNow();
    _purchasePanel->Hide();
}

void UpgradablePanel::UpdatePanel(ImprovmentModifier& modifier)
{
    // Hiding first records the time, so the Show that follows at once is treated as an update.
    Hide();
    Show(modifier);
}

void UpgradablePanel::Click(int actionNum)
{
    const HexUpgrade& upgrade = UpgradeOf(_actions.KeyAt(actionNum));
    if (IsInConstruction(upgrade)) {
        // The stage may have become impossible since the card was drawn. Then the press only
        // redraws the cards.
        if (CanBuildStage(upgrade))
            ApplyAction(upgrade.BuildType);
        else
            UpdateState();
    } else if (upgrade.CircleIcon) {
        ApplyAction(upgrade.BuildType);
    } else {
        // The value stored with the action says whether it is available, and the dialog takes it
        // as its technology flag.
        _purchasePanel->Show(upgrade.BuildType, _actions.ValueAt(actionNum), City());
    }
}

void UpgradablePanel::ApplyAction(InteractionActionType action)
{
    _hapticsManager->PlaySelection();
    _selectedModifier->ApplyAction(action);
    if (const HexUpgrade& upgrade = UpgradeOf(action); upgrade.PlaySoundOnBuild)
        SoundManager::PlaySound(upgrade.Sound);

    // Applying can change what the hex offers, so the sheet is rebuilt. If the action closed the
    // sheet, the modifier is null by now and must not be followed.
    if (_showHidePanel->IsShown())
        Show(*_selectedModifier);
    Human().OnMakeAction();
}

// Gives null when the action is not on the sheet at the moment, so callers have to check.
SimpleButton* UpgradablePanel::ButtonOf(InteractionActionType action) const
{
    for (int slot = 0; slot < _actions.Count(); ++slot) {
        if (_actions.KeyAt(slot) == action)
            return &_cards->CardAt(slot).Button();
    }
    return nullptr;
}

void UpgradablePanel::Awake()
{
    _cards->Chosen.Subscribe(*this, &UpgradablePanel::Click);
    _purchasePanel->Confirmed.Subscribe(*this, &UpgradablePanel::ApplyAction);
}

void UpgradablePanel::UpdateState()
{
    _actions = ListActions();
    // Old cards are hidden first, since the new list may be shorter. Fit runs last, when the
    // number of shown cards is settled.
    _cards->HideCards();
    for (int slot = 0; slot < _actions.Count(); ++slot)
        Present(_cards->SetShown(slot, true), UpgradeOf(_actions.KeyAt(slot)));
    _cards->Fit();
}

ImprovmentModifier::Actions UpgradablePanel::ListActions() const
{
    // A hex of another fraction offers nothing, which makes Show close the sheet.
    if (_selectedModifier->Modifiable().FractionHexModifier().Owner() != &Human())
        return {};
    if (BuildingType() == InteractionActionType::Ruins)
        return {{InteractionActionType::Remove, true}};

    ImprovmentModifier::Actions actions;
    for (const auto& [action, isAvailable] : _selectedModifier->GetAvailableActionsForBuild(Human())) {
        const HexUpgrade& upgrade = UpgradeOf(action);
        // Round actions run at once and have no dialog to explain a lock, so locked ones are left
        // out. Other locked improvements stay, because PurchasePanel can lead to their technology.
        const bool isLockedInstantAction = upgrade.CircleIcon && !isAvailable;
        // A wonder with 3 of 3 stages is dropped, while one with 2 of 3 stays so that its next
        // stage can be built.
        const bool isFinishedWonder = IsStandingWonder(upgrade) && !IsInConstruction(upgrade);
        if (!isLockedInstantAction && !isFinishedWonder)
            actions.FastAdd(action, isAvailable);
    }
    return actions;
}

void UpgradablePanel::Present(ActionCard& card, const HexUpgrade& upgrade) const
{
    card.SetRound(upgrade.CircleIcon);
    card.SetTier(upgrade.Tier);
    card.SetTint(Human().UnitsMaterial());
    // Cards are used again for other actions, so marks left by an earlier wonder stage are reset
    // here.
    card.SetOutOfLimits(false);
    card.Price().SetActive(false);

    SimpleButton& button = card.Button();
    button.setObjectName("build" + ToQt(EnumName(upgrade.BuildType)));
    button.SetAvailable(true);
    button.SetSprite(upgrade.Icon);
    button.SetButton(upgrade.NameLocale());

    if (IsInConstruction(upgrade))
        PresentWonderStage(card, upgrade);
    else if (upgrade.CircleIcon && upgrade.BuildIncome > 0)
        card.SetGain(std::to_string(upgrade.BuildIncome));
}

void UpgradablePanel::PresentWonderStage(ActionCard& card, const HexUpgrade& wonder) const
{
    card.SetRound(true);
    card.Button().SetSprite(WONDER_STAGE_SPRITE);
    // A reached limit disables the card. Missing gold does not: it is only passed on with the
    // cost, and Click refuses the stage.
    if (City().CityInteractions().OutOfLimits()) {
        card.SetOutOfLimits(true);
        card.Button().SetButton("");
        card.Button().SetAvailable(false);
    } else {
        card.Button().SetButton(Locale::GetText("SID_BUILD"));
        card.SetCost(PlainNumber(wonder.Cost), CanBuildStage(wonder));
    }
}

bool UpgradablePanel::IsStandingWonder(const HexUpgrade& upgrade) const
{
    // True for the wonder on this very hex, finished or not. Other wonders in the list do not
    // count.
    return upgrade.IsMiracle() && upgrade.BuildType == BuildingType();
}

bool UpgradablePanel::IsInConstruction(const HexUpgrade& upgrade) const
{
    // The wonder check must come first, as only then is the feature read. With a BuildsCount of 3,
    // stages 0 to 2 are still in construction.
    return IsStandingWonder(upgrade) && _selectedModifier->BuildStady() < upgrade.Feature->BuildsCount;
}

bool UpgradablePanel::CanBuildStage(const HexUpgrade& wonder) const
{
    return !City().CityInteractions().OutOfLimits() && Human().CheckEnoughCurrency(CurrencyType::Gold, wonder.Cost);
}

const HexUpgrade& UpgradablePanel::UpgradeOf(InteractionActionType action) const
{
    return *_globalSOContainer->CellImprovments->Upgrades[action];
}

InteractionActionType UpgradablePanel::BuildingType() const
{
    return _selectedModifier->Modifiable().HexCreator().BuildingType();
}

CityModifier& UpgradablePanel::City() const
{
    // Needs a selected modifier whose hex belongs to a city.
    return *_selectedModifier->Modifiable().FractionHexModifier().City();
}

Fraction& UpgradablePanel::Human() const
{
    return _playersManager->Player().Fraction();
}
