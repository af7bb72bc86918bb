#pragma once

class SceneObject;

/// Everything that lasts for the whole run: the app root, the sound and the services.
void BuildLoaderScene(SceneObject& scene);
