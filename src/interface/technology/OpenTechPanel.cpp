/*
 * Shows one technology and lets the human learn it. Show fills the card from the technology and
 * from the state its caller passes in; Refresh later reads that state from the element itself.
 * Both end in ShowVerdict, whose result Buy consults before it tries the purchase. A successful
 * Buy or Unlock closes the card through OnLearnt.
 */
#include "interface/technology/OpenTechPanel.h"

#include "app/DeveloperMode.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/improvements/HexUpgrade.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/technology/TechnologyElement.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "framework/text/StringUtility.h"
#include "services/sound/HapticsManager.h"
#include "services/sound/SoundManager.h"
#include "session/turns/PlayersManager.h"
#include "world/units/UnitSettings.h"

namespace {

// What one print on the card displays, gathered from units, upgrades and infos alike.
struct Opening {
    std::string Name;
    Sprite Icon;
    bool IsCircle = false;
    int Tier = TechPrint::NO_TIER;
};

// The kinds that OpeningsOf folds into a single print.
bool IsPasture(InteractionActionType type)
{
    using enum InteractionActionType;
    return type == PastureCows || type == PastureSheeps || type == PastureCows2 || type == PastureSheeps2;
}

/// Units, then improvements, then the rest. One pasture stands for all its kinds.
std::vector<Opening> OpeningsOf(const TechnologyInfo& technology, const FractionInfo& culture)
{
    std::vector<Opening> openings;
    for (const UnitSettings* listed : technology.Units) {
        // A culture with a unit of its own shows that one in place of the unit it replaces.
        const UnitSettings& unit = listed == culture.ReplaceUnit ? *culture.UniqueUnit : *listed;
        openings.push_back({.Name = unit.NameLocale(), .Icon = unit.Render});
    }
    bool hasPasture = false;
    for (const HexUpgrade* upgrade : technology.CellImprovments) {
        // The exchange runs only for pastures. Given PastureCows, another upgrade and
        // PastureSheeps, the first sets the flag and is added, the second is added without
        // touching it, and the third is left out.
        if (!IsPasture(upgrade->BuildType) || !std::exchange(hasPasture, true))
            openings.push_back({.Name = upgrade->NameLocale(), .Icon = upgrade->Icon, .Tier = upgrade->Tier});
    }
    for (const OpenTechInfo& info : technology.Infos)
        openings.push_back({.Name = info.NameLocale(), .Icon = info.Icon, .IsCircle = true});
    return openings;
}

} // namespace

void OpenTechPanel::Show(TechnologyElement& element, int price, bool isAvailable, bool isUnlocked)
{
    // Kept for Refresh, Buy and Unlock, which act on the element last shown.
    _technologyElement = &element;
    _showHidePanel->Show();

    const TechnologyInfo& technology = *element.TechnologyInfo();
    _name->SetText(technology.NameLocale());
    _description->SetText(technology.DescriptionLocale());
    _icon->SetSprite(technology.Icon);
    _pointsCount->SetText(std::to_string(technology.Points));
    _epoch = technology.Epoch;
    ShowPrints(technology);
    ShowVerdict(price, isAvailable, isUnlocked);
}

void OpenTechPanel::Hide()
{
    if (_showHidePanel->IsShown())
        _showHidePanel->Hide();
}

// Only the price and the verdict can change while the card is open, so the names, icon and prints
// are left alone.
void OpenTechPanel::Refresh()
{
    if (!_showHidePanel->IsShown())
        return;
    const TechnologyElement& element = *_technologyElement;
    ShowVerdict(element.PriceToPay(), element.IsAvailable(), element.IsUnlocked());
}

void OpenTechPanel::Buy()
{
    // The card may have stood open while the turn went on.
    Refresh();
    // The verdict covers the earlier technologies and the limit but not the gold, so TryBuy still
    // has the last word.
    if (*_verdict == Verdict::ForSale && _technologyElement->TryBuy())
        OnLearnt();
}

void OpenTechPanel::Unlock()
{
    // Goes past the verdict and the price.
    if (_technologyElement->TryUnlock())
        OnLearnt();
}

void OpenTechPanel::Awake()
{
    _button->Clicked.Subscribe(*this, &OpenTechPanel::Buy);
    _tool->Clicked.Subscribe(*this, &OpenTechPanel::Unlock);
    _closeButton->Clicked.Subscribe(*this, &OpenTechPanel::Hide);
}

void OpenTechPanel::ShowPrints(const TechnologyInfo& technology)
{
    const std::vector<Opening> openings = OpeningsOf(technology, Human().Culture());
    _opensSomething = !openings.empty();
    _cultureColor = ToQt(Human().UnitsMaterial());

    auto opening = openings.begin();
    for (TechPrint* print : _prints) {
        // Each print is hidden first, and Set shows it again if there is something to put in it.
        // With three openings and five prints, three are filled and the last two stay hidden, so
        // nothing remains from the card shown before.
        print->SetActive(false);
        if (opening != openings.end()) {
            print->Set(opening->Name, opening->Icon, opening->IsCircle, opening->Tier);
            ++opening;
        }
    }
}

void OpenTechPanel::ShowVerdict(int price, bool isAvailable, bool isUnlocked)
{
    const auto cost = static_cast<float>(price);
    _verdict = VerdictOn(isAvailable, isUnlocked);
    _button->SetButton(StringUtility::GetShortenStringValue(cost, false, true));
    // Depends on the gold alone; the reason why a technology cannot be learnt is carried by the
    // verdict.
    _button->SetAvailable(Human().CheckEnoughCurrency(CurrencyType::Gold, cost));
    _tool->setVisible(!isUnlocked && DeveloperMode::IsActive());
}

OpenTechPanel::Verdict OpenTechPanel::VerdictOn(bool isAvailable, bool isUnlocked) const
{
    // First, since a root is learnt without ever having been available.
    if (isUnlocked)
        return Verdict::Opened;
    if (!isAvailable)
        return Verdict::UnlockPrevious;
    // The limit counts only for a technology that could otherwise be bought.
    return Human().Progress().OutOfLimits() ? Verdict::OutOfLimits : Verdict::ForSale;
}

void OpenTechPanel::OnLearnt()
{
    _hapticsManager->PlaySelection();
    Hide();
    SoundManager::PlaySound(SoundType::TechBuy);
}

Fraction& OpenTechPanel::Human() const
{
    return _playersManager->Player().Fraction();
}
