/*
 * Runs the title page and starts games from it. Initialize resets the shared session settings,
 * picks the buttons that fit the tutorial and the saved game, and applies the sound settings. Show
 * and ShowSessionSetup swap the title with the setup pages, which report back through Left and
 * StartChosen. Each way into a game ends in Load, which differs only in the LoadFromSave flag.
 */
#include "interface/menu/MainMenu.h"

#include "app/GlobalSOContainer.h"
#include "engine/core/Application.h"
#include "interface/loading/LoadingScreen.h"
#include "interface/menu/TitleDiorama.h"
#include "services/review/RateUsController.h"
#include "services/settings/InGameSettings.h"
#include "services/sound/SoundManager.h"
#include "session/save/SaveManager.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/tutorial/TutorialSession.h"

namespace {

// Lives outside the menu object, so it is still set when a later menu is initialized.
EngineStatic<bool> gameInitialized;

} // namespace

void MainMenu::Initialize()
{
    SessionSettingsContainer& choices = *_globalSOContainer->CurrentSessionSettings;
    choices.LoadFromSave = false;
    choices.Reset();
    InGameSettings::Initialize();

    // Prepare runs only when the tutorial is due. If it fails, the page falls back to the usual
    // buttons.
    const bool isTutorialDue = TutorialSession::IsDue() && TutorialSession::Prepare();
    _playButton->setVisible(isTutorialDue);
    _newGameButton->setVisible(!isTutorialDue);
    _continueButton->setVisible(!isTutorialDue && CheckContainsSavedSession());

    // Comes before the flag is set, so the first menu of a run never asks for a rating.
    OfferRating();
    *gameInitialized = true;
    StartSound();
}

void MainMenu::Show()
{
    _diorama->Object().SetActive(true);
    _settingsButton->Show();
    _playPanel->Show();
}

void MainMenu::ShowSessionSetup()
{
    _diorama->Object().SetActive(false);
    _settingsButton->Hide();
    _sessionSetup->Show();
    _playPanel->Hide();
}

bool MainMenu::CheckContainsSavedSession()
{
    std::error_code ignored;
    // With an error code the check does not throw. A path that cannot be examined counts as no
    // save, and the continue button stays hidden.
    return std::filesystem::exists(Application::Get().DataFolder / GetLoadGamePath(), ignored);
}

std::string MainMenu::GetLoadGamePath()
{
    return SaveManager::GetSaveName();
}

void MainMenu::Awake()
{
    // Play also loads from a save; the button is visible only after TutorialSession::Prepare has
    // succeeded.
    _playButton->Clicked.Subscribe(*this, &MainMenu::ContinueGame);
    _continueButton->Clicked.Subscribe(*this, &MainMenu::ContinueGame);
    _newGameButton->Clicked.Subscribe(*this, &MainMenu::ShowSessionSetup);
    _settingsButton->Button().Clicked.Subscribe(*_settingsPanel, &SettingsPanel::Show);
    _sessionSetup->Left.Subscribe(*this, &MainMenu::Show);
    _sessionSetup->StartChosen.Subscribe(*this, &MainMenu::StartNewGame);
}

void MainMenu::Load(bool fromSave)
{
    // Written before the loading begins, as the flag travels to the game in the shared settings.
    _globalSOContainer->CurrentSessionSettings->LoadFromSave = fromSave;
    LoadingScreen::Create(false).Load(LoadingScreen::GAMEPLAY_SCENE);
}

void MainMenu::OfferRating()
{
    auto* rateUs = Container::Find<RateUsController>();
    if (rateUs && *gameInitialized && TutorialSession::WasPlayed())
        rateUs->ShowRateUs();
}

void MainMenu::StartSound()
{
    _settingsPanel->Switches().Initialize();
    if (!InGameSettings::SoundActive())
        _soundManager->DeactivateSound();
}
