#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <stop_token>
#include <string>

/// A recipe for a scene object.
struct ObjectTemplate {
    std::string Name;
    std::function<void(SceneObject& object)> Build;

    /// The object has its parent and its local position before it is built.
    SceneObject& Instantiate(SceneObject* parent = nullptr, Vec3 position = Vec3{0}) const;
};

/// The templates that content can ask for by an address. An object made this way arrives in the next frame.
class Templates {
public:
    static void Register(std::string address, ObjectTemplate recipe);

    /// Gives null for an unknown address and when cancelled.
    static Task<SceneObject*> InstantiateAsync(std::string address, Vec3 position = Vec3{0},
                                               std::stop_token cancellation = {});

    /// The same for a caller that does not wait and may be gone by then. A failure calls nothing.
    static void Spawn(std::string address, Vec3 position, std::function<void(SceneObject&)> onSpawned);
};
