#pragma once

class SceneObject;

/// Installs what a map needs around it: the loader, the graph, fog lifting, effects, the sun, the camera and selection.
void InstallHexWorld(SceneObject& scene);
