#pragma once

#include "framework/ui/panels/ShowHidePanel.h"
#include "framework/ui/text/LocaleText.h"
#include "interface/settings/SettingsButtonsInitializer.h"

/// The switches and the way back to the menu. The world keeps running behind it.
class PausePanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(PausePanelBase)

public:
    void Pause();
    void Hide();

    /// Saves nothing: the game continues from the start of this turn.
    static void Exit();
    /// What is shown while the game is paused.
    QQuickItem& Screen() const { return *_showHidePanel; }
    SettingsButtonsInitializer& Switches() const { return *_switches; }

private:
    TEMPLATE_PART(ShowHidePanel, showHidePanel)
    TEMPLATE_PART(SimpleButton, resumeButton)
    TEMPLATE_PART(SimpleButton, exitButton)
    TEMPLATE_PART(SettingsButtonsInitializer, switches)
    /// Says that the game is saved at the start of each turn, or that this turn's save failed.
    TEMPLATE_PART(LocaleText, saveNote)

    void Awake() override;
    void ShowSaveState();
};
