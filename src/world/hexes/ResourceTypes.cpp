/*
 * Builds a parentless object for a resource, adding the model first because HexResource needs a
 * reference to it.
 */
#include "world/hexes/ResourceTypes.h"

#include "engine/drawing/Model.h"
#include "world/hexes/HexResource.h"

HexResource& ResourceTypes::GetResource(ResourceType type) const
{
    const ResourceTypeSettings& settings = Resources[type];
    SceneObject& object = SceneObject::Create("Resource");
    return object.Add<HexResource>(settings, object.Add<Model>(settings.Model));
}
