/*
 * Starts the engine first, then sets the language and loads the content before it creates the
 * window and, if wanted, the sound device. Scene builders are registered by name before
 * Scenes::Load asks for the first scene, either the loader or the tree editor.
 */
#include "scenes/Game.h"

#include "app/Constants.h"
#include "devtools/DeveloperTools.h"
#include "engine/assets/Mentions.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/window/GameWindow.h"
#include "scenes/GameplayScene.h"
#include "scenes/LoaderScene.h"
#include "scenes/MenuScene.h"
#include "scenes/TreeEditorScene.h"
#include "session/setup/SettingsHub.h"

#include <QLocale>
#include <QQmlExtensionPlugin>

// Static QML plugins have to be imported by name, or the linker may leave their types out of the
// program.
Q_IMPORT_QML_PLUGIN(Stonevale_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Stonevale_InterfacePlugin)
Q_IMPORT_QML_PLUGIN(Stonevale_DevToolsPlugin)

namespace {

void LoadContent()
{
    LoadSettingsHub();
    Mentions::RequireFiles();
}

void RegisterScenes()
{
    using namespace Tavrin::Constants;
    Scenes::Register(Scene::Loader, BuildLoaderScene);
    Scenes::Register(Scene::Lobby, BuildMenuScene);
    Scenes::Register(Scene::Gameplay, BuildGameplayScene);
    Scenes::Register(TREE_EDITOR_SCENE, BuildTreeEditorScene);
}

} // namespace

Game::Game(const GameOptions& options) : _engine(options.Engine)
{
    Application::Get().SystemLanguage =
        options.Language.empty() ? QLocale::system().name().toStdString() : options.Language;
    LoadContent();

    _window = std::make_unique<GameWindow>(options.WindowSize);
    // Without sound no device is bound at all, and _audio stays null.
    if (options.HasSound) {
        _audio = std::make_unique<MixerAudioDevice>(Resources::ContentFolder());
        Container::BindDevice(*_audio);
    }

    RegisterScenes();
    InstallDeveloperTools(options.HasDeveloperTools);
    Scenes::Load(options.OpensTreeEditor ? TREE_EDITOR_SCENE : Tavrin::Constants::Scene::Loader);
}

// Defined here because the header only declares AudioDevice and GameWindow, and unique_ptr needs
// the complete types to delete them.
Game::~Game() = default;
