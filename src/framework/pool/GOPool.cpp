/*
 * Keeps objects made from templates and lends them out again and again. Get moves one from the
 * front of the waiting queue to the slot of its id, SetBack empties that slot and queues the
 * object at the back, and Replenish decides what happens when the queue runs dry. An object's
 * poolId is its index among the slots, so a slot has to exist before its object is handed out.
 * Listeners hear of a start after activation and of an end before deactivation.
 */
#include "framework/pool/GOPool.h"

#include "engine/core/Log.h"
#include "framework/pool/PoolObject.h"

#include <algorithm>

namespace {

// Taking the method as an argument lets one lookup serve both notices; objects without a listener
// are passed over.
void Tell(const PoolObject& pooled, void (IPoolObject::*news)())
{
    if (auto* listener = pooled.Object().Get<IPoolObject>())
        (listener->*news)();
}

} // namespace

GOPool::GOPool(Pool pool, SceneObject& parent)
    : m_prefabs(std::move(pool.prefabs)), m_tag(std::move(pool.tag)), m_resize(pool.resize)
{
    // Leaves m_poolTransform null, by which Get knows not to replenish this pool.
    if (m_prefabs.empty() || pool.size <= 0 || m_tag.empty())
        return;
    m_poolTransform = &parent.CreateChild(m_tag);
    m_objectsInUse.resize(pool.size);
    for (int id = 0; id < pool.size; ++id)
        InitNewObject(id);
}

SceneObject* GOPool::Get(Vec3 position, Quat rotation, bool setPosAndRot)
{
    // An object may have been destroyed behind the pool's back.
    while (!m_availableObjects.empty() && !m_availableObjects.front())
        m_availableObjects.pop_front();
    if (m_availableObjects.empty() && m_poolTransform)
        Replenish();
    // Still empty under LIMIT, or when no object could be made or taken back.
    if (m_availableObjects.empty())
        return nullptr;

    PoolObject& pooled = *m_availableObjects.front();
    m_availableObjects.pop_front();
    m_objectsInUse.at(pooled.poolId) = &pooled;

    SceneObject& object = pooled.Object();
    // Placed before activation, so that whatever runs on enabling already sees the new position.
    if (setPosAndRot) {
        object.SetPosition(position);
        object.SetRotation(rotation);
    }
    object.SetActive(true);
    Tell(pooled, &IPoolObject::PoolBeginPlay);
    return &object;
}

void GOPool::SetBack(const PoolObject& object)
{
    // An emptied slot yields null, so returning the same object twice does nothing the second time
    // and cannot queue it twice.
    if (PoolObject* pooled = RemoveObjectFromUse(object.poolId)) {
        Tell(*pooled, &IPoolObject::PoolEndPlay);
        // The user may have attached the object elsewhere; this brings it back under the
        // container.
        pooled->Object().SetParent(m_poolTransform, false);
        Retire(*pooled);
    }
}

void GOPool::SetActive(const PoolObject& object, bool isOn)
{
    // Waiting objects have no entry in their slot, so they cannot be switched on from here.
    if (IsSlot(object.poolId) && m_objectsInUse[object.poolId])
        m_objectsInUse[object.poolId]->Object().SetActive(isOn);
}

void GOPool::Clear()
{
    const auto destroy = [](Handle<PoolObject>& place) {
        if (const PoolObject* pooled = std::exchange(place, nullptr))
            pooled->Object().Destroy();
    };
    std::ranges::for_each(m_availableObjects, destroy);
    std::ranges::for_each(m_objectsInUse, destroy);
    // The slots stay, now null, so SlotCount is unchanged and GROW goes on numbering from there.
    m_availableObjects.clear();
}

int GOPool::Count() const
{
    return m_poolTransform ? static_cast<int>(m_poolTransform->Children().size()) : 0;
}

bool GOPool::HasAvailableObjects() const
{
    // A destroyed object leaves a null handle in the queue, so a queue that is not empty proves
    // nothing.
    return std::ranges::any_of(m_availableObjects, &Handle<PoolObject>::Get);
}

void GOPool::InitNewObject(int id)
{
    // The counter runs on across calls: three prefabs and five objects give 0, 1, 2, 0, 1, and an
    // object added later takes 2.
    const SceneObject& object = m_prefabs[m_lastInstantiatedPrefabIndex++ % m_prefabs.size()].Instantiate();
    if (!object.IsAlive()) {
        Log::Error("[ERROR] Error while adding objects to the pool!");
    } else if (auto* pooled = object.Get<PoolObject>()) {
        pooled->Init(m_tag, id);
        pooled->Object().SetParent(m_poolTransform);
        Retire(*pooled);
    }
}

void GOPool::Replenish()
{
    if (m_resize == EResizePolicy::REUSE) {
        ReuseTheOldestObject();
    } else if (m_resize == EResizePolicy::GROW) {
        // The slot comes first: growing from 8 to 9 gives the new object id 8.
        ResizeObjectsInGameArray(SlotCount() + 1);
        InitNewObject(SlotCount() - 1);
    }
}

/// Despite its name it takes the object that was activated last.
void GOPool::ReuseTheOldestObject()
{
    // Empty slots rank as -1, below activation times, which count up from the scene's load. If all
    // are empty, slot 0 is chosen and the removal logs an error.
    const auto latest = std::ranges::max_element(
        m_objectsInUse, {}, [](const PoolObject* pooled) { return pooled ? pooled->activationTime : -1; });
    ForceRemoveObjectFromUse(static_cast<int>(latest - m_objectsInUse.begin()));
}

void GOPool::ForceRemoveObjectFromUse(int index)
{
    PoolObject* pooled = IsSlot(index) ? RemoveObjectFromUse(index) : nullptr;
    if (!pooled) {
        Log::Error("[ERROR] RemoveObjectFromUse:( {0} {1}", m_tag, index);
        return;
    }
    Tell(*pooled, &IPoolObject::PoolEndPlay);
    Retire(*pooled);
}

PoolObject* GOPool::RemoveObjectFromUse(int id)
{
    if (IsSlot(id))
        return std::exchange(m_objectsInUse[id], nullptr);
    Log::Error("[ERROR] ObjectsInUse Capacity is nit proper! PoolID: {0} Capacity: {1}", id, SlotCount());
    return nullptr;
}

void GOPool::ResizeObjectsInGameArray(int newSize)
{
    if (newSize > SlotCount())
        m_objectsInUse.resize(newSize);
    else
        Log::Error("[ERROR] Unable to shrink Array! You may implement it if you want!");
}

void GOPool::Retire(PoolObject& object)
{
    // Queued at the back while Get takes from the front, so the object that has waited longest
    // goes out next.
    object.Object().SetActive(false);
    m_availableObjects.emplace_back(&object);
}
