/*
 * Declares the one object through which the session controls the gameplay screen. Calls come in
 * through SessionScreensPort, and each goes on to a panel or service, so the session need not know
 * the widgets. The panels are template parts, and two of the buttons are also handed out to other
 * code.
 */
#pragma once

#include "framework/ui/text/Label.h"
#include "interface/endturn/EndStepPanel.h"
#include "interface/gameplay/GameplayInterface.h"
#include "interface/leaderboard/FinalLeaderboard.h"
#include "interface/maintenance/MaintenanceRewardPanel.h"
#include "interface/pause/PauseButton.h"
#include "interface/pause/PausePanel.h"
#include "interface/technology/TechnologiesPanel.h"
#include "ports/SessionScreensPort.h"

/// The root of the gameplay screen. It answers the session's turning points with the right panels.
class UIController : public Widget, public SessionScreensPort {
    Q_OBJECT
    QML_ELEMENT

public:
    void ReportFailedLoad() override;
    // Separate from Awake, because the controls read session objects such as the human player's
    // fraction.
    void InitializeControls() override;
    void StartTutorial() override;
    void SetTurnLabel(std::string text) override { _stepsText->SetText(text); }
    void ShowMaintenanceWarning() override { _maintenanceRewardPanel->Show(); }
    // The delay is passed on unchanged to the leaderboard.
    void ShowLeaderboard(float delay) override { _finalLeaderboard->Show(delay); }
    void HideGameplayInterface() override;

    PauseButton& GetPauseButton() const { return *_pauseButton; }
    SimpleButton& DiplomacyButton() const { return *_diplomacyButton; }

private:
    TEMPLATE_PART(Label, stepsText)
    TEMPLATE_PART(PauseButton, pauseButton)
    TEMPLATE_PART(PausePanel, pausePanel)
    TEMPLATE_PART(TechnologiesPanel, technologiesPanel)
    TEMPLATE_PART(EndStepPanel, endStepPanel)
    TEMPLATE_PART(SimpleButton, diplomacyButton)
    TEMPLATE_PART(MaintenanceRewardPanel, maintenanceRewardPanel)
    TEMPLATE_PART(FinalLeaderboard, finalLeaderboard)
    TEMPLATE_PART(GameplayInterface, gameplayInterface)

    void Awake() override;
};
