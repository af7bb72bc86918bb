#pragma once

#include "framework/ui/buttons/SimpleButton.h"
#include "interface/endturn/PendingActivities.h"

class MaintenanceRewardPanel;
class PlayersManager;
class TimeManager;

/// The end-turn button. It first leads the player to each unit and city that can still act.
class EndStepPanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(EndStepPanelBase)

public:
    /// Once the players exist.
    void Initialize();
    void Click();

    PendingActivityType State() const { return _currentActivityType; }
    SimpleButton& Button() const { return *_button; }

private:
    TEMPLATE_PART(SimpleButton, button)
    TEMPLATE_VALUE(bool, endsTurn, false)

    void Awake() override;
    void Refresh();
    void SetState(PendingActivityType type);
    bool IsPlayerActive() const;
    bool IsLastTurn() const;

    Inject<StepByStepManager> _stepByStepManager;
    Inject<TimeManager> _timeManager;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<PlayersManager> _playersManager;
    Inject<MaintenanceRewardPanel> _maintenanceWarning;
    PendingActivities _pendingActivities;
    PendingActivityType _currentActivityType = PendingActivityType::Unavailable;
};
