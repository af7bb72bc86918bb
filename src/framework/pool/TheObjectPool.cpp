/*
 * Holds pools by tag, along with named scene objects and a list of colours, and serves them
 * through static functions. Init builds the tables from the lists given to the constructor. Add
 * only extends the list of pools, so it has to come before Init, while RuntimeAdd builds its pool
 * at once. Requests are passed to the GOPool of their tag, which does the lending. Without an
 * instance the getters return nothing.
 */
#include "framework/pool/TheObjectPool.h"

#include "engine/drawing/Camera.h"
#include "framework/pool/PoolObject.h"
#include "framework/utilities/ExtensionMethods.h"

TheObjectPool::TheObjectPool(Contents contents)
    : m_pools(std::move(contents.Pools)),
      m_sceneObjects(std::move(contents.SceneObjects)),
      m_materials(std::move(contents.Materials))
{}

SceneObject* TheObjectPool::Get(const std::string& tag, bool setPosAndRot)
{
    return Get(tag, Vec3{0}, NO_ROTATION, setPosAndRot);
}

SceneObject* TheObjectPool::Get(const std::string& tag, Vec3 position, Quat rotation, bool setPosAndRot)
{
    // An empty tag quietly gives null, while an unknown one is also logged by PoolOf.
    GOPool* pool = Exist() && !tag.empty() ? I().PoolOf(tag) : nullptr;
    return pool ? pool->Get(position, rotation, setPosAndRot) : nullptr;
}

SceneObject* TheObjectPool::PlayVFX(const std::string& id, Vec3 position, Quat rotation)
{
    // An effect that would start off screen takes nothing from its pool, so callers must expect
    // null even for a valid id.
    const bool isSeen = Exist() && I().m_cam && ExtensionMethods::IsOnScreen(*I().m_cam, position);
    return isSeen ? Get(id, position, rotation, true) : nullptr;
}

bool TheObjectPool::Has(const std::string& tag)
{
    return Exist() && !tag.empty() && I().m_poolsTable.contains(tag);
}

void TheObjectPool::SetActive(const std::string& tag, const PoolObject& object, bool isOn)
{
    // Asking Has first passes over an unknown tag without the error that PoolOf would log.
    if (Has(tag))
        I().PoolOf(tag)->SetActive(object, isOn);
}

void TheObjectPool::PutBack(const PoolObject* object)
{
    // The object carries its own way home: poolTag finds the pool here, and poolId finds the slot
    // in SetBack.
    if (!Exist())
        Log::Error("[ERROR] Trying to Put Back object to Pool -> But there is no TheObjectPool exists.");
    else if (!object || !object->IsAlive())
        Log::Error("[ERROR] Trying to return NULL Object to the pool!");
    else if (GOPool* pool = I().PoolOf(object->poolTag))
        pool->SetBack(*object);
}

SceneObject* TheObjectPool::GetSceneObject(const std::string& tag)
{
    // The check comes first because operator[] would insert an empty entry for an unknown name.
    return Exist() && I().m_scenObjTable.contains(tag) ? I().m_scenObjTable[tag].Get() : nullptr;
}

std::optional<Color> TheObjectPool::GetMaterial(int index)
{
    if (!Exist() || index < 0 || index >= std::ssize(I().m_materials))
        return std::nullopt;
    return I().m_materials[index];
}

SceneObject* TheObjectPool::GetTransform()
{
    return Exist() ? &I().Object() : nullptr;
}

void TheObjectPool::Add(const ObjectTemplate& prefab, int amount, EResizePolicy resize)
{
    // The template's name becomes the tag. If a pool of that tag is already listed, it stays and
    // the new amount and policy are dropped.
    if (std::ranges::find(m_pools, prefab.Name, &Pool::tag) == m_pools.end())
        m_pools.push_back({prefab.Name, {prefab}, amount, resize});
}

void TheObjectPool::RuntimeAdd(const ObjectTemplate& prefab, int amount, EResizePolicy resize)
{
    InitSinglePool({prefab.Name, {prefab}, amount, resize});
}

void TheObjectPool::Init()
{
    for (SceneObject* object : m_sceneObjects) {
        // Of several objects with one name, emplace keeps the first.
        if (object)
            m_scenObjTable.emplace(object->Name(), object);
    }
    for (const Pool& pool : m_pools)
        InitSinglePool(pool);
    // Looked up only here; without it PlayVFX returns null for every effect.
    m_cam = Camera::Main();
    if (!m_cam)
        Log::Error("Unable to find main Camera on the scene!");
}

void TheObjectPool::InitSinglePool(const Pool& pool)
{
    // Only the first template is tried. A pool with no templates passes and becomes an empty
    // GOPool, whose tag is known but which hands out nothing. A tag already in the table keeps its
    // present pool.
    if (!pool.prefabs.empty() && !IsPoolable(pool.prefabs.front()))
        Log::Error("[ERROR] Missing PoolObject component! {}", pool.tag);
    else
        m_poolsTable.try_emplace(pool.tag, pool, Object());
}

bool TheObjectPool::IsPoolable(const ObjectTemplate& prefab) const
{
    // A template shows what it holds only when built; under an inactive object the sample is never enabled.
    SceneObject& workbench = Object().CreateChild("Sample");
    workbench.SetActive(false);
    const bool isPoolable = prefab.Instantiate(&workbench).Get<PoolObject>() != nullptr;
    // Immediate, so that the workbench and its sample are gone before the pool makes its own
    // container.
    workbench.DestroyImmediate();
    return isPoolable;
}

GOPool* TheObjectPool::PoolOf(const std::string& tag)
{
    if (const auto entry = m_poolsTable.find(tag); entry != m_poolsTable.end())
        return &entry->second;
    Log::Error("{0} [ERROR] Unable to Find Pool with TAG: {1}", Object().Name(), tag);
    return nullptr;
}
