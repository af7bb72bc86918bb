/*
 * Declares the builder that Game registers for the gameplay scene.
 */
#pragma once

class SceneObject;

void BuildGameplayScene(SceneObject& scene);
