/*
 * Declares the panel that holds up the human's step until the player watches an ad or declines,
 * with the reward paid only through ApplyReward.
 */
#pragma once

#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/ShowHidePanel.h"
#include "framework/ui/text/Label.h"

class PlayersManager;
class StepByStepManager;
struct GlobalSOContainer;

/// Warns that the army cannot be paid, and offers gold for an ad. Either answer ends the step.
class MaintenanceRewardPanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(MaintenanceRewardPanelBase)

public:
    void Show();
    void Hide() { _showHideAnimatedPanel->Hide(); }
    bool IsShown() const { return _showHideAnimatedPanel->IsShown(); }

    // Pays nothing itself: the gold waits for the outcome of the ad.
    void ShowReward();
    // Does nothing once the panel is closed or the human's step is over, so a late callback pays
    // no gold.
    void ApplyReward();
    void CancelReward();

private:
    TEMPLATE_PART(ShowHidePanel, showHideAnimatedPanel)
    TEMPLATE_PART(Label, rewardCoinsCount)
    TEMPLATE_PART(SimpleButton, watchButton)
    TEMPLATE_PART(SimpleButton, declineButton)

    void Awake() override;
    void OnFinishAds(bool success) { success ? ApplyReward() : CancelReward(); }
    // True only while the panel is shown and the human's step is still open.
    bool AwaitsAnswer() const;

    Inject<PlayersManager> _playersManager;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<StepByStepManager> _stepByStepManager;
};
