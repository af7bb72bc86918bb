#pragma once

#include "engine/scene/Component.h"

class EventManager;
struct GlobalSOContainer;
class GraphManager;
class MapCreator;
class SessionScreensPort;
class StepByStepManager;
class UnitSpawner;
struct LoadSupport;

struct SessionInstallSettings {
    bool _cloudsActive = true; ///< A new game starts with the whole map under fog.
};
BOOST_DESCRIBE_STRUCT(SessionInstallSettings, (), (_cloudsActive))

/// Builds the session in a freshly opened gameplay scene, new or from the save, starts it, and then removes itself.
class SessionInstall final : public Component {
public:
    /// The world stands as it was dealt or saved; the first step is about to start.
    CallbackList<> PlayersCreated;
    CallbackList<> SessionInstalled;

    /// Income, upkeep damage, technology limits and wonder notices wait for this. A new game's first step is taken
    /// before it, as part of the set-up; the step that a save continues, after it.
    static bool SessionIsInitialized();
    /// The loading screen has had time to clear.
    static bool GameViewIsShown();
    /// The map loader's result. Throws before the map is built.
    static ::LoadSupport& LoadSupport();
    static void ResetInstall();

    /// Takes some frames; the map loader tells how far it is.
    void Install();

private:
    void InitializeGame(::LoadSupport& loadSupport);
    void SetNodes();
    void SetClouds(bool fromLoad);
    void StartPlay(bool fromLoad);

    bool _isTutorial = false;
    Inject<EventManager> _eventManager;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<GraphManager> _graphManager;
    Inject<MapCreator> _mapCreator;
    Inject<SessionScreensPort> _screens;
    Inject<StepByStepManager> _stepByStepManager;
    Inject<UnitSpawner> _unitSpawner;
};
