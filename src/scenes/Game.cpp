#include "scenes/Game.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Mentions.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/window/GameWindow.h"

#include <QLocale>
#include <QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(Stonevale_WidgetsPlugin)
Q_IMPORT_QML_PLUGIN(Stonevale_InterfacePlugin)

namespace {

void LoadContent()
{
    TuningBase::LoadAll();
    Mentions::RequireFiles();
}

void RegisterScenes()
{
}

} // namespace

Game::Game(const GameOptions& options) : _engine(options.Engine)
{
    Application::Get().SystemLanguage =
        options.Language.empty() ? QLocale::system().name().toStdString() : options.Language;
    LoadContent();

    _window = std::make_unique<GameWindow>(options.WindowSize);
    if (options.HasSound) {
        _audio = std::make_unique<MixerAudioDevice>(Resources::ContentFolder());
        Container::BindDevice(*_audio);
    }

    RegisterScenes();
    Scenes::Load(0);
}

Game::~Game() = default;
