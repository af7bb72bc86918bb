/*
 * Gives developers buttons that change the human's wallet, add statuses, force events and lift the
 * fog. Each tool builds its controls in AddControls, and the actions registered there read the
 * dropdowns and the human's state only when they are pressed. Where a tool has dropdowns, Refresh
 * fills them from DevGetTool, and the chosen index is later looked up in DevGetTool's matching
 * list. For events, Check comes before StartEvent, since it brings up the start button.
 */
#include "devtools/cheats/RealmCheats.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/FractrionWallet.h"
#include "civilisations/statuses/FractionStatus.h"
#include "civilisations/statuses/FractionStatuses.h"
#include "devtools/cheats/CheatPage.h"
#include "devtools/cheats/DevGetTool.h"
#include "interface/pause/PausePanel.h"
#include "session/events/EventManager.h"
#include "session/events/GameEvent.h"
#include "session/turns/StepByStepManager.h"
#include "world/map/HexUnlocker.h"

namespace {

constexpr int GIFT = 100;
constexpr std::array FACTORS{2, 10, 100};
constexpr int NEARBY_RANGE = 3;
constexpr int WHOLE_MAP_RANGE = 30;

} // namespace

void WalletTool::AddControls()
{
    AddControlsFor(CurrencyType::Gold, "Gold");
    AddControlsFor(CurrencyType::Point, "Points");
}

// Names and captions are built from the same parts: Gold with +100 gives the button cheatGold+100,
// captioned "Gold +100". The actions copy currency and factor because they run after this call has
// returned, whereas add itself is used only in here and may capture by reference.
void WalletTool::AddControlsFor(CurrencyType currency, std::string_view name)
{
    const auto add = [&](std::string_view change, std::function<void()> action) {
        AddAction(fmt::format("cheat{}{}", name, change), fmt::format("{} {}", name, change), std::move(action));
    };
    add(fmt::format("+{}", GIFT), [this, currency] { Add(currency, GIFT); });
    for (const int factor : FACTORS)
        add(fmt::format("x{}", factor), [this, currency, factor] { Multiply(currency, static_cast<float>(factor)); });
    add("max", [this, currency] { Human().MaximizeWallet(currency); });
    add("min", [this, currency] { Human().ClearWallet(currency); });
}

void WalletTool::Add(CurrencyType currency, float count)
{
    // Caps the gift at the space left, so a nearly full wallet gets less than count: with room for
    // 40, a gift of 100 adds 40.
    const float room = Fraction::FULL_WALLET - Human().Wallet().GetSettledCount(currency);
    Human().AddCurrency(&Human().Capital()->Object(), currency, std::min(count, room));
}

void WalletTool::Multiply(CurrencyType currency, float factor)
{
    // The present amount is already there, so only the rest is added: 30 at x10 adds 9 * 30 = 270
    // to make 300, unless the cap in Add cuts it.
    Add(currency, (factor - 1) * Human().GetCurrencyCount(currency));
}

void AddStatusTool::AddControls()
{
    _fractionsDropdown = &_page.AddDropdown("statusOwner");
    _statusesDropdown = &_page.AddDropdown("status");
    AddAction("cheatAddStatus", "Add", [this] { Add(); });
}

void AddStatusTool::Refresh()
{
    _fractionsDropdown->SetOptions(_devGetTool->GetFractionDropdown());
    _statusesDropdown->SetOptions(_devGetTool->GetStatusesDropdown());
}

void AddStatusTool::Add()
{
    if (const Fraction* owner = LivingChoice(*_fractionsDropdown))
        owner->Statuses().AddStatus(_devGetTool->GetStatuses().at(_statusesDropdown->Value())->GetNewData(Human()));
}

void EventTool::AddControls()
{
    _eventsDropdown = &_page.AddDropdown("event");
    AddAction("cheatCheckEvent", "Check", [this] { Check(); });
    _startButton = &AddAction("cheatStartEvent", "Start", [this] { StartEvent(); });
}

void EventTool::Refresh()
{
    // Hidden again whenever the page is shown, so that an earlier check does not carry over.
    _startButton->setVisible(false);
    _eventsDropdown->SetOptions(_devGetTool->GetEventsDropdown());
}

GameEvent& EventTool::Chosen() const
{
    return *_devGetTool->GetEvents().at(_eventsDropdown->Value());
}

void EventTool::Check()
{
    const bool isFeasible = Chosen().CheckFeasibility();
    _page.SetMessage(isFeasible ? "It can happen." : "It cannot happen now.");
    if (isFeasible)
        _startButton->setVisible(true);
}

void EventTool::StartEvent()
{
    _pausePanel->Hide();
    _eventManager->AddRequiredEvent(Chosen());
    // During another player's step, the event waits for the human's next.
    if (_stepByStepManager->IsHumanStepOpen())
        _stepByStepManager->MoveAgain();
}

void PauseTool::AddControls()
{
    AddAction("cheatRevealNearby", "Near selection", [this] { UnlockOfSelected(); });
    AddAction("cheatRevealMap", "Whole map", [this] { OpenMap(); });
}

void PauseTool::UnlockOfSelected()
{
    if (HexDestination* hex = SelectedHex())
        _hexUnlocker->UnlockRange(*hex, NEARBY_RANGE);
}

void PauseTool::OpenMap()
{
    _hexUnlocker->UnlockRange(Human().Capital()->HexDestination(), WHOLE_MAP_RANGE);
}
