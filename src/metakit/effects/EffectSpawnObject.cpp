/*
 * On activation, requests one spawn per payload address at the instigator's position and tells the
 * spawned object's EffectObjectBase, if it has one, who caused it.
 */
#include "metakit/effects/EffectSpawnObject.h"

#include "engine/scene/Templates.h"

void EffectSpawnObject::Activate(SceneObject& instigator)
{
    for (const std::string& address : m_data.payload) {
        // The object may arrive later, so the callback holds a handle instead of a reference that
        // could dangle.
        Templates::Spawn(address, instigator.Position(), [cause = Handle(&instigator)](const SceneObject& spawned) {
            if (auto* effectObject = spawned.Get<EffectObjectBase>())
                effectObject->BeginPlay(cause);
        });
    }
}
