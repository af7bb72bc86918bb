#pragma once

class SceneObject;

inline constexpr const char* TREE_EDITOR_SCENE = "Tree Editor";

/// Where the technology tree is laid out. It is opened in place of the loader scene, and leads nowhere.
void BuildTreeEditorScene(SceneObject& scene);
