/*
 * Carries out the session's requests on the gameplay screen by passing them to the panels that it
 * holds or resolves. Awake registers it under its own type and as SessionScreensPort.
 */
#include "interface/gameplay/UIController.h"

#include "interface/loading/LoadingScreen.h"
#include "interface/notices/NotifyManager.h"
#include "interface/tutorial/TutorialController.h"
#include "services/sound/SoundManager.h"

void UIController::ReportFailedLoad()
{
    LoadingScreen::AbandonLoad();
}

void UIController::InitializeControls()
{
    // EndStepPanel needs the players to exist, so this must not be called earlier.
    _pausePanel->Switches().Initialize();
    _pauseButton->Initialize();
    _endStepPanel->Initialize();
}

void UIController::StartTutorial()
{
    Container::Resolve<TutorialController>().StartTutorial();
}

void UIController::HideGameplayInterface()
{
    // Turns the clock off here, since the end-turn button may have left it on during a rival's
    // step.
    SoundManager::SetClockState(false);
    _pausePanel->Hide();
    _technologiesPanel->Hide();
    Container::Resolve<NotifyManager>().Cancel();
    _gameplayInterface->Hide();
}

void UIController::Awake()
{
    Container::Bind<UIController>(*this);
    Container::Bind<SessionScreensPort>(*this);
    _pauseButton->Button().Clicked.Subscribe(*_pausePanel, &PausePanel::Pause);
}
