/*
 * Builds scene objects from recipes kept by address. InstantiateAsync waits a frame before it
 * looks the address up, and Spawn wraps it in a routine for callers that do not wait.
 */
#include "engine/scene/Templates.h"

#include "engine/routines/Scheduler.h"

#include <map>

namespace {

struct Catalogue final : Mortal {
    Catalogue() = default;

    std::map<std::string, ObjectTemplate> ByAddress;
};

EngineStatic<Catalogue> catalogue;

// Arguments are taken by value, as the coroutine outlives the call that made it.
Routine SpawnAndTell(std::string address, Vec3 position, std::function<void(SceneObject&)> onSpawned)
{
    if (SceneObject* object = co_await Templates::InstantiateAsync(std::move(address), position))
        onSpawned(*object);
}

} // namespace

SceneObject& ObjectTemplate::Instantiate(SceneObject* parent, Vec3 position) const
{
    SceneObject& object = parent ? parent->CreateChild(Name) : SceneObject::Create(Name);
    object.SetLocalPosition(position);
    Build(object);
    return object;
}

void Templates::Register(std::string address, ObjectTemplate recipe)
{
    catalogue->ByAddress.insert_or_assign(std::move(address), std::move(recipe));
}

Task<SceneObject*> Templates::InstantiateAsync(std::string address, Vec3 position, std::stop_token cancellation)
{
    co_await NextFrame{};
    // Looked up after the wait, so a recipe registered or a stop requested in the meantime counts.
    const auto entry = catalogue->ByAddress.find(address);
    if (entry == catalogue->ByAddress.end() || cancellation.stop_requested())
        co_return nullptr;
    co_return &entry->second.Instantiate(nullptr, position);
}

void Templates::Spawn(std::string address, Vec3 position, std::function<void(SceneObject&)> onSpawned)
{
    // The catalogue owns the routine, so it is not tied to the life of the caller.
    Scheduler::Begin(Scheduler::Add(*catalogue, SpawnAndTell(std::move(address), position, std::move(onSpawned))));
}
