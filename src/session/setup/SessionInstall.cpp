/*
 * Turns a freshly opened gameplay scene into a running session. Install chooses between the save
 * and a map type and gives the map creator a callback. Once the map is there, InitializeGame
 * settles the choices, adds the hexes to the graph, sets the fog, creates the players and starts
 * the turns, in that order. The loader's result and the start time are kept in a static, because
 * the component destroys itself at the end while the static queries go on being used.
 */
#include "session/setup/SessionInstall.h"

#include "app/GlobalSOContainer.h"
#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "ports/SessionScreensPort.h"
#include "services/ads/AdsManager.h"
#include "services/settings/InGameSettings.h"
#include "services/settings/SavePathsSettings.h"
#include "session/analytics/AnalyticsEventTool.h"
#include "session/events/EventManager.h"
#include "session/events/EventsSettings.h"
#include "session/save/SessionData.h"
#include "session/setup/PlayersSetup.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/turns/StepByStepManager.h"
#include "session/tutorial/TutorialSession.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/map/GraphManager.h"
#include "world/map/MapCreator.h"
#include "world/units/UnitSpawner.h"

namespace {

const Tuning<SessionInstallSettings> SETTINGS("scene/SessionInstall");

constexpr double GAME_VIEW_DELAY = 1.5;

/// What outlives the component.
struct InstalledSession {
    Handle<LoadSupport> Support;
    std::optional<double> InitializedAt;
};

EngineStatic<InstalledSession> installed;

} // namespace

bool SessionInstall::SessionIsInitialized()
{
    return installed->InitializedAt.has_value();
}

bool SessionInstall::GameViewIsShown()
{
    // With a start at 10.0 the view counts as shown from 11.5 on. The first test keeps an empty
    // time from being read.
    return SessionIsInitialized() && Time::Now() >= *installed->InitializedAt + GAME_VIEW_DELAY;
}

LoadSupport& SessionInstall::LoadSupport()
{
    return *installed->Support;
}

void SessionInstall::ResetInstall()
{
    // Clears only the time; the loader's result stays until the next map replaces it.
    installed->InitializedAt.reset();
}

void SessionInstall::Install()
{
    SessionSettingsContainer& choices = *_globalSOContainer->CurrentSessionSettings;
    _isTutorial = TutorialSession::IsDue();
    // The tutorial's map is loaded as a save. InitializeGame reads the same flag again, so it has
    // to be set in the shared choices.
    if (_isTutorial)
        choices.LoadFromSave = true;

    const auto onLoaded = std::bind_front(&SessionInstall::InitializeGame, this);
    if (choices.LoadFromSave)
        _mapCreator->LoadFromSaveAsync(onLoaded);
    else
        _mapCreator->LoadMapTypeAsync(choices.SelectedMapType(), onLoaded);
}

void SessionInstall::InitializeGame(::LoadSupport& loadSupport)
{
    ResetInstall();
    // Must come before SetNodes, SetClouds and StartPlay, which reach the map through
    // LoadSupport(). The handle is tied to the map creator's life.
    installed->Support = {loadSupport, _mapCreator->GetLife()};

    SessionSettingsContainer& choices = *_globalSOContainer->CurrentSessionSettings;
    const bool fromLoad = choices.LoadFromSave;
    // Sent before Init draws the open choices, so the event is given what the menu held.
    if (!fromLoad)
        AnalyticsEventTool::SendNewGameEvent(choices);
    // SetPlayers needs a definite culture, difficulty and number of players, so this must run
    // before it.
    choices.Init();
    SavePathsSettings::Init();
    InGameSettings::Initialize();

    SetNodes();
    SetClouds(fromLoad);
    if (fromLoad)
        SetPlayersFromLoad(loadSupport);
    else
        SetPlayers(loadSupport);
    StartPlay(fromLoad);
    DestroyComponent();
}

void SessionInstall::SetNodes()
{
    for (const auto& [id, hex] : LoadSupport().HexPairs)
        _graphManager->AddGraph(hex->HexCreator().InitNode(), *hex);
}

void SessionInstall::SetClouds(bool fromLoad)
{
    const ::LoadSupport& loaded = LoadSupport();
    // Saved hexes are matched to the map's by position and not by ID, so both collections must
    // have the same order. In a new game one setting decides for the whole map.
    for (int i = 0; i < loaded.HexPairs.Count(); ++i) {
        const bool isLocked =
            fromLoad ? !loaded.SessionData->HexesPairs.ValueAt(i).IsUnlocked : SETTINGS->_cloudsActive;
        loaded.HexPairs.ValueAt(i)->HexNeighbor().SetLocked(isLocked);
    }
}

void SessionInstall::StartPlay(bool fromLoad)
{
    const SessionData* saved = LoadSupport().SessionData.get();
    _stepByStepManager->SetPreSteps(fromLoad ? saved->PreSteps
                                             : _globalSOContainer->CurrentSessionSettings->GetPreTurns());
    if (fromLoad)
        _eventManager->Deserialize(saved->EventsData);
    PlayersCreated.Raise();
    // The human's steps but the first are saved as they open. The one that such a save continues is played like any
    // other, with its income and upkeep; a session dealt on turn 0, like the tutorial's, begins as a new game does.
    if (fromLoad && saved->CurrentTurn > 0) {
        _unitSpawner->SetSessionInitialized();
        installed->InitializedAt = Time::Now();
        _stepByStepManager->ResumeSteps(saved->CurrentTurn);
    } else {
        _stepByStepManager->StartSteps(0);
        _unitSpawner->SetSessionInitialized();
    }
    _screens->InitializeControls();

    if (_isTutorial)
        _screens->StartTutorial();
    else
        AdsManager::RestartInterstitialCooldown();
    if (AdsManager::Exist())
        AdsManager::ToggleBanner(true, BannerPosition::BottomCenter);
    if (!fromLoad)
        _globalSOContainer->EventsSettings->SelectRandomPresset();

    // Still empty only after StartSteps; a resumed session keeps the time set before its step.
    if (!SessionIsInitialized())
        installed->InitializedAt = Time::Now();
    SessionInstalled.Raise();
}
