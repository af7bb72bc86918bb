#pragma once

#include "engine/scene/Templates.h"

#include <deque>
#include <string>
#include <vector>

class PoolObject;

/// What a pool does when all of its objects are out.
enum class EResizePolicy {
    LIMIT, ///< Hands out nothing.
    REUSE, ///< Takes back the one activated last.
    GROW,  ///< Makes one more.
};

/// What a pool is to hold.
struct Pool {
    std::string tag;
    std::vector<ObjectTemplate> prefabs; ///< Used in turn.
    int size = 0;
    EResizePolicy resize = EResizePolicy::LIMIT;
};

/// The objects of one tag. Each is either waiting in the queue or in the slot of its id.
class GOPool {
public:
    GOPool(Pool pool, SceneObject& parent);

    SceneObject* Get(Vec3 position, Quat rotation, bool setPosAndRot);
    void SetBack(const PoolObject& object);
    void SetActive(const PoolObject& object, bool isOn);

    /// Destroys every object, waiting or in use.
    void Clear();

    /// The number of objects under the container.
    int Count() const;
    bool HasAvailableObjects() const;

private:
    void InitNewObject(int id);
    void Replenish();
    void ReuseTheOldestObject();
    void ForceRemoveObjectFromUse(int index);
    PoolObject* RemoveObjectFromUse(int id);
    void ResizeObjectsInGameArray(int newSize);
    void Retire(PoolObject& object);

    int SlotCount() const { return static_cast<int>(m_objectsInUse.size()); }
    bool IsSlot(int id) const { return id >= 0 && id < SlotCount(); }

    std::vector<ObjectTemplate> m_prefabs;
    size_t m_lastInstantiatedPrefabIndex = 0;
    std::string m_tag;
    std::deque<Handle<PoolObject>> m_availableObjects;
    std::vector<Handle<PoolObject>> m_objectsInUse;
    EResizePolicy m_resize;
    Handle<SceneObject> m_poolTransform; ///< Null for a pool that was described as empty.
};
