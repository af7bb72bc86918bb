/*
 * Presents one improvement for one city and decides whether it can be bought. Show stores the
 * choice, then fills in what the improvement gives and the terms: price, warning and button.
 * FirstObstacle is the single source of those terms, and Click asks it again before acting. The
 * purchase itself is not made here: Confirmed hands the type to its subscribers.
 */
#include "interface/improvement/PurchasePanel.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "civilisations/wonders/MiracleController.h"
#include "framework/text/Locale.h"
#include "framework/text/StringUtility.h"
#include "interface/technology/TechnologiesPanel.h"

void PurchasePanel::Show(InteractionActionType action, bool techAvailable, CityModifier& city)
{
    // The three fields must be set before the Present calls, which read them. An open dialog is
    // simply filled anew.
    _lastUpgrade = _globalSOContainer->CellImprovments->Upgrades[action];
    _techAvailable = techAvailable;
    _city = &city;
    PresentImprovement();
    PresentTerms();
    if (!_showHidePanel->IsShown())
        _showHidePanel->Show();
}

void PurchasePanel::Hide()
{
    if (_showHidePanel->IsShown())
        _showHidePanel->Hide();
}

void PurchasePanel::Click()
{
    if (!_showHidePanel->IsShown())
        return;

    // The terms may have changed while the dialog was open.
    switch (FirstObstacle()) {
    case Obstacle::None: Confirmed.Raise(_lastUpgrade->BuildType); break;
    case Obstacle::NoTechnology:
        // Closes this dialog before the technology panel opens at the technology that is needed.
        Hide();
        _technologiesPanel->ShowAtElement(NeededTechnology().Type);
        break;
    // The other obstacles cannot be solved from here, so the press only brings price, warning and
    // button up to date.
    default: PresentTerms();
    }
}

void PurchasePanel::Awake()
{
    _button->Clicked.Subscribe(*this, &PurchasePanel::Click);
    _closeButton->Clicked.Subscribe(*this, &PurchasePanel::Hide);
}

void PurchasePanel::PresentImprovement()
{
    const HexUpgrade& upgrade = *_lastUpgrade;
    const Fraction& owner = *_city->Owner();
    _icon->SetSprite(upgrade.Icon);
    _icon->SetTint(owner.UnitsMaterial());
    _tier = upgrade.Tier;
    _name->SetText(upgrade.NameLocale());
    _description->SetText(upgrade.DescriptionLocale());
    _points->SetText(std::to_string(upgrade.Points));
    // Tier 0 is a first build, and anything above it replaces a lower tier: tier 1 reads
    // "SID_UPGRADE".
    _buttonText->SetText(Locale::GetText(upgrade.Tier > 0 ? "SID_UPGRADE" : "SID_BUILD"));

    const bool isWonder = upgrade.IsMiracle();
    // A wonder has no figures of its own here. The zeros leave both labels empty, and its
    // feature's description is shown instead.
    const float population = isWonder ? 0 : owner.Feature().GetImprovmentPopulation(upgrade, owner);
    const float income = isWonder ? 0 : owner.Feature().GetImprovmentIncome(upgrade, owner);
    _population->SetText(population > 0 ? "+" + PlainNumber(population) : "");
    _income->SetText(income > 0 ? "+" + StringUtility::GetShortenStringValue(income) : "");
    _miracleDescription->SetText(isWonder ? upgrade.Feature->GetDescription() : "");
}

void PurchasePanel::PresentTerms()
{
    const Obstacle obstacle = FirstObstacle();
    _isAffordable = IsAffordable();
    _leadsToTechnology = obstacle == Obstacle::NoTechnology;
    _button->SetButton(StringUtility::GetShortenStringValue(Price(), false, true));
    // The button also works when a technology is missing, because the press then leads to it.
    _button->SetAvailable(obstacle == Obstacle::None || _leadsToTechnology);
    _warning->SetText(WarningOf(obstacle));
}

float PurchasePanel::Price() const
{
    // The free building does not cover wonders. With it, an improvement that costs 80 is priced at
    // 0, while a wonder at 80 stays at 80.
    const bool isFree = _city->Owner()->FreeInfo().NextBuildingIsFree && !_lastUpgrade->IsMiracle();
    return isFree ? 0 : _lastUpgrade->Cost;
}

bool PurchasePanel::IsAffordable() const
{
    return _city->Owner()->CheckEnoughCurrency(CurrencyType::Gold, Price());
}

// The order decides which warning is seen. A wonder that already has an owner comes first, since
// neither technology nor gold would help. Money comes last: with the technology known, limits
// left, a price of 50 and 30 gold, the result is NoMoney.
PurchasePanel::Obstacle PurchasePanel::FirstObstacle() const
{
    const InteractionActionType type = _lastUpgrade->BuildType;
    if (_miracleController->HasMiracle(type))
        return _miracleController->GetMiracleOwner(type) == _city->Owner() ? Obstacle::AlreadyBuilt
                                                                           : Obstacle::WonderIsTaken;
    if (!_techAvailable)
        return Obstacle::NoTechnology;
    if (_city->CityInteractions().OutOfLimits())
        return Obstacle::OutOfLimits;
    return IsAffordable() ? Obstacle::None : Obstacle::NoMoney;
}

std::string PurchasePanel::WarningOf(Obstacle obstacle) const
{
    using enum Obstacle;
    switch (obstacle) {
    case AlreadyBuilt: return Locale::GetText("SID_WONDER_ALREADY_YOURS");
    case WonderIsTaken: return Locale::GetText("SID_ANOTHER_FRACTION_ALREADY_BUILD_THIS");
    // Looks the technology up for its name, so this case throws when no technology opens the
    // improvement.
    case NoTechnology: return Replace(Locale::GetText("SID_NEED_TECH"), "/name/", NeededTechnology().NameLocale());
    case OutOfLimits:
        return Replace(Locale::GetText("SID_YOU_HAVE_BUILD_COUNT_IMPROVEMENT"), "/count/",
                       std::to_string(_city->CityInteractions().BuildingsOnThisTurn()));
    case NoMoney: return Locale::GetText("SID_NOT_ENOUGH_GOLD");
    case None: break;
    }
    return {};
}

const TechnologyInfo& PurchasePanel::NeededTechnology() const
{
    // Call it only when the technology is what is missing. An improvement that nothing opens is an
    // error in the game data, and it is reported by throwing.
    if (const TechnologyInfo* technology = _globalSOContainer->TechnologiesContainer->FindOpening(*_lastUpgrade))
        return *technology;
    throw std::logic_error("No technology opens " + std::string(EnumName(_lastUpgrade->BuildType)));
}
