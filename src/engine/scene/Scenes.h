#pragma once

#include "engine/core/CallbackList.h"

#include <functional>
#include <string>

class SceneObject;

/// The scenes that can be opened, one at a time. A scene is a function that fills an empty object.
class Scenes {
public:
    using Builder = std::function<void(SceneObject& scene)>;

    /// Build indices count up from 0 in the order of registration.
    static void Register(std::string name, Builder build);

    /// The open scene is replaced at the end of the frame. Throws for an unknown scene.
    static void Load(int buildIndex);
    static void Load(const std::string& name);
    static bool IsLoading();

    static const std::string& ActiveName();
    static double SecondsSinceLoad();

    /// Raised with the scene's name once it is built.
    static CallbackList<const std::string&>& Loaded();

private:
    friend class Engine;
    static void OpenRequested();
};
