/*
 * Looks for a PoolObject component to choose the way: with one the call goes to TheObjectPool,
 * without one it acts on the object itself. PoolDestroy and PoolSetActive log null or dead objects
 * and leave them alone; ADestroy bypasses the pool.
 */
#include "framework/pool/PoolExtensionMethods.h"

#include "framework/pool/PoolObject.h"
#include "framework/pool/TheObjectPool.h"

void PoolExtensionMethods::PoolDestroy(SceneObject* object)
{
    if (!object || !object->IsAlive())
        Log::Error("[ERROR] Custom Destroy on Destroed Game Object {0}", object ? object->Name() : "");
    else if (const auto* pooled = object->Get<PoolObject>())
        TheObjectPool::PutBack(pooled);
    else
        object->Destroy();
}

void PoolExtensionMethods::ADestroy(SceneObject* object)
{
    if (object)
        object->Destroy();
}

SceneObject* PoolExtensionMethods::PoolInstantiate(const std::string& poolTag, Vec3 position, Quat rotation)
{
    // Null when there is no pool manager, no pool of that tag or no object to spare.
    return TheObjectPool::Get(poolTag, position, rotation, true);
}

void PoolExtensionMethods::PoolSetActive(SceneObject* object, bool isActive)
{
    if (!object || !object->IsAlive())
        Log::Error("[ERROR] Custom Destroy on Destroed Game Object");
    else if (const auto* pooled = object->Get<PoolObject>())
        TheObjectPool::SetActive(pooled->poolTag, *pooled, isActive);
    else
        object->SetActive(isActive);
}
