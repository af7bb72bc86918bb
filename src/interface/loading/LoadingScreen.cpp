/*
 * Runs the change of scene as a routine on an object of its own, which is kept while the scenes
 * are swapped. Loading waits for the cover to close, opens the scene, installs the session when a
 * game was asked for, and then calls Finish. Hiding is animated too, and the object is destroyed
 * only when that animation reports its end. AbandonLoad swaps the running routine for Retreat,
 * which ends in the menu.
 */
#include "interface/loading/LoadingScreen.h"

#include "app/GameInstance.h"
#include "app/LoadingSceneIdentifier.h"
#include "app/TavrinStatics.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "framework/ui/base/Canvas.h"
#include "services/settings/InGameSettings.h"
#include "services/sound/SoundManager.h"
#include "session/setup/SessionInstall.h"
#include "world/map/MapCreator.h"

namespace {

// Where the bar stands after each stage of a game's loading.
constexpr float SCENE_SHARE = 0.5F;
constexpr float MAP_SHARE = 0.8F;
constexpr float LAST_STAGE_SECONDS = 1.5F;

} // namespace

LoadingScreen& LoadingScreen::Create(bool toMenu)
{
    SceneObject& host = SceneObject::Create("Loading Screen");
    auto& screen = host.Add<Canvas>("LoadingScreen", CanvasLayer::Loading).Root<LoadingScreen>();
    screen._host = &host;
    screen._toMenu = toMenu;
    // The binding is how the static AbandonLoad finds the screen that is at work.
    Container::Bind<LoadingScreen>(screen);
    return screen;
}

void LoadingScreen::Load(int sceneIndex)
{
    GameInstance::SetIsLoading(true);
    _host->KeepAcrossScenes();
    // Both handlers are in place before Show, since Loading waits for the flag that the first one
    // sets.
    _animator->ShowFinished.Subscribe(*this, &LoadingScreen::CompleteAnimation);
    _animator->HideFinished.Subscribe(*this, &LoadingScreen::CompleteEndAnimation);
    _animator->Show();
    StartRoutine(Loading(sceneIndex));
}

void LoadingScreen::AbandonLoad()
{
    LoadingScreen& screen = Container::Resolve<LoadingScreen>();
    // Without this the old routine could go on installing the session and reach Finish a second
    // time.
    screen.StopAllRoutines();
    screen.StartRoutine(screen.Retreat());
}

Routine LoadingScreen::Loading(int sceneIndex)
{
    SessionInstall::ResetInstall();
    _soundManager->DeactivateMusic();
    // The old scene stays until the cover is fully shown, so the switch itself is not seen.
    co_await Until{[this] { return _animationCompleted; }};
    co_await OpenScene(sceneIndex);
    if (!_toMenu)
        co_await InstallSession();
    Finish();
}

Routine LoadingScreen::OpenScene(int sceneIndex)
{
    LoadingSceneIdentifier::SetLoadIsStarted(!_toMenu);
    Scenes::Load(sceneIndex);
    while (Scenes::IsLoading())
        co_await NextFrame{};
    // A game that was left during a computer's step leaves the clock running fast.
    Time::SetScale(1);
}

Routine LoadingScreen::InstallSession()
{
    Container::Resolve<SessionInstall>().Install();
    const Inject<MapCreator> map;
    do {
        // A map that is half done puts the bar at 0.65, midway between the two shares. Clamping
        // keeps the bar inside its stage.
        _progress = std::lerp(SCENE_SHARE, MAP_SHARE, Clamp01(map->LoadingProgress()));
        co_await NextFrame{};
    } while (map->LoadingProgress() < 1);

    // No work is left here: the bar just glides from 0.8 to 1 over about 1.5 seconds. Halfway
    // through it stands at 0.9.
    for (float share = 0; share <= 1; share += Time::Delta() / LAST_STAGE_SECONDS) {
        _progress = std::lerp(MAP_SHARE, 1.0F, share);
        co_await NextFrame{};
    }
}

Routine LoadingScreen::Retreat()
{
    // Set first, because OpenScene and Finish both read it, the latter to choose the music.
    _toMenu = true;
    SessionInstall::ResetInstall();
    co_await OpenScene(MENU_SCENE);
    Finish();
    TavrinStatics::ShowPopUp("SID_LOAD_FAILED");
}

void LoadingScreen::Finish()
{
    _progress = 1;
    _animator->Hide();
    _soundManager->SetMusic(_toMenu);
    if (InGameSettings::MusicActive())
        _soundManager->ActivateMusic();
    GameInstance::SetAfterLoading();
}

void LoadingScreen::CompleteEndAnimation()
{
    _host->Destroy();
}
