/*
 * Shows and hides the pause screen, leads back to the menu, and keeps a note on whether the last
 * save was written.
 */
#include "interface/pause/PausePanel.h"

#include "framework/text/Locale.h"
#include "interface/loading/LoadingScreen.h"
#include "session/save/SaveManager.h"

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
    Container::Resolve<SaveManager>().SaveTried.Subscribe(*this, &PausePanel::ShowSaveState);
    // The event tells only of later tries, so the note is first filled in here.
    ShowSaveState();
}

void PausePanel::ShowSaveState()
{
    const char* key =
        Container::Resolve<SaveManager>().IsLastSaveWritten() ? "SID_SAVED_EVERY_TURN" : "SID_SAVE_FAILED_THIS_TURN";
    _saveNote->SetText(Locale::GetText(key), key);
}
