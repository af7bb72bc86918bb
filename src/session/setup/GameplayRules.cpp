/*
 * Puts the managers of a game on one scene object and returns the component that will build the
 * session with them. The session itself is not built here: that begins when the caller runs
 * Install on the returned component.
 */
#include "session/setup/GameplayRules.h"

#include "civilisations/cities/CitiesManager.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/technology/PlayerTechnologyTree.h"
#include "civilisations/technology/TechnologyTreeLoader.h"
#include "civilisations/wonders/MiracleController.h"
#include "services/sound/HapticsManager.h"
#include "session/events/EventManager.h"
#include "session/save/SaveManager.h"
#include "session/setup/SessionInstall.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"
#include "session/turns/TimeManager.h"
#include "world/combat/FightManager.h"
#include "world/map/HexWorld.h"
#include "world/movement/PathManager.h"
#include "world/units/UnitSpawner.h"

SessionInstall& InstallGameplayRules(SceneObject& scene)
{
    scene.Install<HapticsManager>("Haptics");
    scene.Install<TimeManager>("Time");
    scene.Install<StepByStepManager>("Turns");
    scene.Install<PlayersManager>("Players");
    scene.Install<SaveManager>("Saves");

    scene.Install<CitiesManager>("Cities");
    scene.Install<DiplomacyManager>("Diplomacy");
    scene.Install<MiracleController>("Wonders");
    scene.Install<PlayerTechnologyTree>("Technology tree");
    scene.Install<TechnologyTreeLoader>("Technology tree loader");
    scene.Install<EventManager>("Events");

    scene.Install<UnitSpawner>("Unit spawner");
    scene.Install<PathManager>("Paths");
    scene.Install<FightManager>("Fights");
    InstallHexWorld(scene);

    // Comes after the managers that SessionInstall injects, such as the turns, the events and the
    // unit spawner. It destroys itself once the game has been built, so the returned reference
    // must not be used after that.
    return scene.Install<SessionInstall>("Session install");
}
