#pragma once

#include "engine/scene/Component.h"
#include "session/events/EventsData.h"

#include <functional>

class EventDialogPort;
class GameEvent;
class HexCreator;
class Player;
struct GlobalSOContainer;

/// Decides before each human step whether a world event comes first, and shows the events that ruins hold.
class EventManager final : public Component {
public:
    using StepStart = std::function<void(Player&)>;

    /// Calls back at once, or when the event that it has rolled is over.
    void PlayerStartStep(Player& player, StepStart onComplete);
    /// The step goes on underneath. Ruins that are reached during another event keep their secret for later.
    void ShowRuins(HexCreator& hex);
    /// For an event to call when it is over.
    void MoveStep();

    /// Forces the event at the next human step.
    void AddRequiredEvent(GameEvent& event) { _requiredEvent = &event; }

    EventsData Serialize() const;
    /// Goes on with a saved session's countdown, luck and preset. What the save lacks is drawn anew, and a session that
    /// began with the tutorial due keeps its events off.
    void Deserialize(const EventsData& saved);

    bool IsEventUnderWay() const { return _moveStepAction || _ruins; }
    /// The hex of the ruins event that is under way, if any.
    HexCreator* Ruins() const { return _ruins; }

private:
    void Awake() override;
    /// Null when none is due.
    GameEvent* Roll();
    void RestartCountdown();

    bool _eventsIsActive = true;
    int _remainingSteps = 0;
    float _currentValue = 0; ///< The luck that the human is owed: at 1 the next event is good, at -1 bad.
    GameEvent* _requiredEvent = nullptr;
    std::function<void()> _moveStepAction; ///< Starts the step that waits for a rolled event.
    HexCreator* _ruins = nullptr;
    Inject<EventDialogPort> _eventPanel;
    Inject<GlobalSOContainer> _globalSOContainer;
};
