/*
 * Declares the builder that Game registers for the lobby scene.
 */
#pragma once

class SceneObject;

void BuildMenuScene(SceneObject& scene);
