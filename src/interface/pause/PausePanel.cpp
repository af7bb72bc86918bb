#include "interface/pause/PausePanel.h"

#include "interface/loading/LoadingScreen.h"

void PausePanel::Pause()
{
    if (!_showHidePanel->IsShown())
        _showHidePanel->Show();
}

void PausePanel::Hide()
{
    if (_showHidePanel->IsShown())
        _showHidePanel->Hide();
}

void PausePanel::Exit()
{
    LoadingScreen::Create(true).Load(LoadingScreen::MENU_SCENE);
}

void PausePanel::Awake()
{
    Container::Bind<PausePanel>(*this);
    _resumeButton->Clicked.Subscribe(*this, &PausePanel::Hide);
    _exitButton->Clicked.Subscribe(*this, &PausePanel::Exit);
}
