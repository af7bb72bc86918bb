/*
 * Counts human steps down and, when the count runs out, holds the step back behind a rolled event
 * until that event calls MoveStep. Rolled events and ruins share one dialog, so a waiting step or
 * a stored ruins hex marks it as taken. Countdown, luck and preset survive a save.
 */
#include "session/events/EventManager.h"

#include "app/GlobalSOContainer.h"
#include "framework/utilities/ChanceUtility.h"
#include "ports/EventDialogPort.h"
#include "session/events/EventsSettings.h"
#include "session/tutorial/TutorialSession.h"
#include "world/hexes/HexCreator.h"

#include <utility>

namespace {

// A percentage. Luck of 0 gives 50, 0.5 gives 75, 1 gives 100 and -1 gives 0.
constexpr float EVEN_CHANCE = 50;
constexpr float LUCK_PER_EVENT = 0.5F;

} // namespace

void EventManager::Awake()
{
    _eventsIsActive = !TutorialSession::IsDue();
    if (_eventsIsActive)
        RestartCountdown();
}

void EventManager::PlayerStartStep(Player& player, StepStart onComplete)
{
    // Ruins reached by the last walk of a step may still be unanswered, and there is only one dialog.
    GameEvent* event = _eventsIsActive && !_ruins ? Roll() : nullptr;
    // An event that cannot happen is dropped, not replaced: Roll has already restarted the
    // countdown.
    if (!event || !event->CheckFeasibility()) {
        onComplete(player);
        return;
    }
    _moveStepAction = [&player, onComplete = std::move(onComplete)] { onComplete(player); };
    event->Show();
}

GameEvent* EventManager::Roll()
{
    // With 3 steps left, the third call rolls.
    if (--_remainingSteps > 0 && !_requiredEvent)
        return nullptr;
    RestartCountdown();

    const bool isPositive = ChanceUtility::ChanceOf(EVEN_CHANCE + EVEN_CHANCE * _currentValue);
    _currentValue += isPositive ? -LUCK_PER_EVENT : LUCK_PER_EVENT;
    if (_requiredEvent)
        return std::exchange(_requiredEvent, nullptr);
    return &_globalSOContainer->EventsSettings->GetEvent(isPositive);
}

void EventManager::ShowRuins(HexCreator& hex)
{
    if (IsEventUnderWay())
        return;
    _ruins = &hex;
    _globalSOContainer->EventsSettings->GetRuinsEvent().Show();
}

void EventManager::MoveStep()
{
    if (_moveStepAction) {
        // The member is emptied before the call, so the step starts with no event under way.
        std::exchange(_moveStepAction, nullptr)();
    } else if (_ruins) {
        // Ruins also put off the next rolled event by a full interval.
        RestartCountdown();
        std::exchange(_ruins, nullptr)->ApplyInteraction(InteractionActionType::Remove);
    }
    _eventPanel->MoveStep();
}

EventsData EventManager::Serialize() const
{
    return {.RemainingSteps = _eventsIsActive ? std::optional(_remainingSteps) : std::nullopt,
            .CurrentValue = _currentValue,
            .PressetIndex = _globalSOContainer->EventsSettings->CurrentPressetIndex()};
}

void EventManager::Deserialize(const EventsData& saved)
{
    EventsSettings& settings = *_globalSOContainer->EventsSettings;
    if (saved.PressetIndex)
        settings.SelectPresset(*saved.PressetIndex);
    else
        settings.SelectRandomPresset();
    // Otherwise the countdown and luck set up by Awake stand.
    if (_eventsIsActive && saved.RemainingSteps) {
        _remainingSteps = *saved.RemainingSteps;
        _currentValue = saved.CurrentValue;
    }
}

void EventManager::RestartCountdown()
{
    _remainingSteps = _globalSOContainer->EventsSettings->TurnsLimit.Value();
}
