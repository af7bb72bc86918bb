#pragma once

#include "app/Constants.h"
#include "app/LoadingSceneIdentifier.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

/// Sends a gameplay scene that was not opened by the loading screen back through the start-up.
class SceneController final : public Component {
public:
    explicit SceneController(bool isLoaderScene) : _isLoaderScene(isLoaderScene) {}

private:
    void Awake() override
    {
        if (!_isLoaderScene && !LoadingSceneIdentifier::LoadIsStarted() && !LoadingSceneIdentifier::GameInitialized())
            Scenes::Load(Tavrin::Constants::Scene::LOADER_INDEX);
    }

    bool _isLoaderScene;
};
