/*
 * Declares the event dialog, which the session reaches through EventDialogPort and the player
 * through three buttons. A Show call fills the parts and stores the answers, and a button press
 * later runs one of them. The stored answers last from that call until Hide.
 */
#pragma once

#include "framework/ui/base/Picture.h"
#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/ShowHidePanel.h"
#include "framework/ui/text/Label.h"
#include "ports/EventDialogPort.h"

class PlayersManager;

/// The dialog in which a world event is told and answered.
class EventPanel : public Widget, public EventDialogPort {
    Q_OBJECT
    QML_NAMED_ELEMENT(EventPanelBase)

public:
    void ShowPositive(const GameEvent& event, std::string title, std::string text, Sprite icon, AdAnswer onApply,
                      Answer onCancel, int rewardMoney) override;
    void ShowNegative(const GameEvent& event, std::string title, std::string text, float rewardGift, float softSolution,
                      Sprite icon, AdAnswer onApply, Answer onCancel, Answer onNegativeApply) override;
    // A new step closes an open event without running any of its answers.
    void MoveStep() override { Hide(); }
    bool IsShown() const { return _showHidePanel->IsShown(); }

    /// The dialog stays open until the ad has been watched.
    void Apply();
    // Closes the dialog and then runs the paid answer, which only a negative event has.
    void NegativeApply();
    void Cancel();

private:
    // One callback per button. An empty one makes its button do nothing.
    struct Answers {
        AdAnswer OnApply;
        Answer OnCancel;
        Answer OnNegativeApply;
    };

    TEMPLATE_PART(ShowHidePanel, showHidePanel)
    TEMPLATE_PART(Label, tableText)
    TEMPLATE_PART(Label, conentText)
    TEMPLATE_PART(Picture, icon)
    TEMPLATE_PART(Label, rewardGiftText)
    TEMPLATE_PART(Label, softCostText)
    TEMPLATE_PART(SimpleButton, applyButton)
    TEMPLATE_PART(SimpleButton, negativeSoftButton)
    TEMPLATE_PART(SimpleButton, cancelButton)
    TEMPLATE_VALUE(bool, currentEventIsPositive, true)
    TEMPLATE_VALUE(bool, hasGift, false)

    void Awake() override;
    void Show(const GameEvent& event, const std::string& title, const std::string& text, const Sprite& icon,
              float gift);
    void Hide();

    Answers _answers;
    Inject<PlayersManager> _playersManager;
};
