/*
 * Declares the title page, which owns the switch between its own buttons and the session setup and
 * hands the chosen start to the loading screen.
 */
#pragma once

#include "interface/menu/SessionSetup.h"
#include "interface/settings/PauseButtonLobby.h"
#include "interface/settings/SettingsPanel.h"

class SoundManager;
class TitleDiorama;
struct GlobalSOContainer;

/// The title page: continue, a new game, or only "play" while the tutorial is unfinished.
class MainMenu : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(MainMenuBase)

public:
    // Drops the earlier session choices, so it must run before the player makes new ones, not
    // after.
    void Initialize();
    void Show();
    void ShowSessionSetup();
    void ContinueGame() { Load(true); }
    void StartNewGame() { Load(false); }

    // Looks only for the file's existence; its content is not read.
    static bool CheckContainsSavedSession();
    static std::string GetLoadGamePath();

private:
    TEMPLATE_PART(ShowHidePanel, playPanel)
    TEMPLATE_PART(SimpleButton, playButton)
    TEMPLATE_PART(SimpleButton, continueButton)
    TEMPLATE_PART(SimpleButton, newGameButton)
    TEMPLATE_PART(PauseButtonLobby, settingsButton)
    TEMPLATE_PART(SettingsPanel, settingsPanel)
    TEMPLATE_PART(SessionSetup, sessionSetup)

    void Awake() override;
    // Leaves the menu for the gameplay scene, with a saved game or with the current choices.
    void Load(bool fromSave);
    void OfferRating();
    void StartSound();

    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<SoundManager> _soundManager;
    Inject<TitleDiorama> _diorama;
};
