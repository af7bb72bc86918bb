/*
 * Assembles the scene objects that a map works with, each installed under its own name. MapCreator
 * later fills the scene: it loads the graph into GraphManager, sets the limits through
 * CameraAreaController and has OpenSea surround the hexes. MapData reads the result back by
 * resolving MapCreator and CameraArea, so a scene without either cannot be recorded.
 */
#include "world/map/HexWorld.h"

#include "engine/drawing/Sun.h"
#include "world/camera/CameraArea.h"
#include "world/camera/CameraAreaController.h"
#include "world/camera/CameraContolller.h"
#include "world/camera/ZoomInZoomOut.h"
#include "world/map/GraphManager.h"
#include "world/map/HexUnlocker.h"
#include "world/map/MapCreator.h"
#include "world/selection/AdaptiveScreen.h"
#include "world/selection/InputPanel.h"
#include "world/selection/PlayerInputs.h"
#include "world/selection/SelectionInputs.h"
#include "world/visuals/ChangeForAndNight.h"
#include "world/visuals/EffectsManager.h"
#include "world/visuals/OpenSea.h"

void InstallHexWorld(SceneObject& scene)
{
    scene.Install<GraphManager>("Graph");
    scene.Install<MapCreator>("Map");
    scene.Install<HexUnlocker>("Hex unlocker");
    scene.Install<EffectsManager>("Effects");

    // Sun and ChangeForAndNight sit on one object.
    SceneObject& light = scene.CreateChild("Light");
    light.Add<Sun>();
    light.Add<ChangeForAndNight>();

    // Every map is an island in the middle of the world: past its edge the view meets the ocean, not a void.
    scene.Install<OpenSea>("Open sea").Object().SetPosition({0, HEX_RESTING_HEIGHT, 0});

    scene.Install<CameraArea>("Camera area");
    scene.Install<CameraAreaController>("Camera area controller");
    // The zoom is added to the camera rig's own object, not installed as a separate one.
    scene.Install<CameraContolller>("Camera rig").Object().Add<ZoomInZoomOut>();

    scene.Install<AdaptiveScreen>("Screen");
    scene.Install<InputPanel>("Input panel");
    scene.Install<SelectionInputs>("Selection");
    scene.Install<PlayerInputs>("Player inputs");
}
