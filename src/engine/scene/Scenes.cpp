/*
 * Holds the scene builders by name and swaps the open scene on request. Load only stores the name,
 * so a later request replaces an earlier one that is still waiting. OpenRequested then clears the
 * scene root, builds the new scene under it and raises Loaded, while the kept root is not cleared.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Time.h"
#include "engine/records/SerializableDictionary.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace {

struct SceneList {
    SerializableDictionary<std::string, Scenes::Builder> Builders;
    std::optional<std::string> Requested;
    std::string Active;
    double LoadTime = 0;
    CallbackList<const std::string&> Loaded;
};

EngineStatic<SceneList> scenes;

} // namespace

void Scenes::Register(std::string name, Builder build)
{
    scenes->Builders.Add(std::move(name), std::move(build));
}

void Scenes::Load(int buildIndex)
{
    Load(scenes->Builders.KeyAt(buildIndex));
}

void Scenes::Load(const std::string& name)
{
    if (!scenes->Builders.ContainsKey(name))
        throw std::invalid_argument("There is no scene named " + name);
    scenes->Requested = name;
}

bool Scenes::IsLoading()
{
    return scenes->Requested.has_value();
}

const std::string& Scenes::ActiveName()
{
    return scenes->Active;
}

double Scenes::SecondsSinceLoad()
{
    return Time::Now() - scenes->LoadTime;
}

CallbackList<const std::string&>& Scenes::Loaded()
{
    return scenes->Loaded;
}

void Scenes::OpenRequested()
{
    // Taken out first, so that a Load made during the build stays for the next call.
    const std::optional<std::string> requested = std::exchange(scenes->Requested, std::nullopt);
    if (!requested)
        return;
    SceneObject::SceneRoot().DestroyChildren();
    // Name and time are set before the build, so that new components already see them.
    scenes->Active = *requested;
    scenes->LoadTime = Time::Now();
    Faults::Contain([&requested] { scenes->Builders[*requested](SceneObject::Create(*requested)); });
    scenes->Loaded.Raise(*requested);
}
