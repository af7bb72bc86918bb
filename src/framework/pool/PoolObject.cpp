/*
 * Gives a pooled object its tag and slot number, and stamps each activation with the time that
 * REUSE compares.
 */
#include "framework/pool/PoolObject.h"

#include "engine/scene/Scenes.h"
#include "framework/pool/PoolExtensionMethods.h"

#include <fmt/format.h>

void PoolObject::Init(std::string tag, int id)
{
    poolTag = std::move(tag);
    poolId = id;
}

std::string PoolObject::ToString() const
{
    return fmt::format("{0} {1} Time: {2}", poolTag, poolId, static_cast<float>(activationTime));
}

void PoolObject::OnEnable()
{
    // Restarts the countdown; otherwise an object returned early would keep the time already used
    // up.
    Lifetime::OnEnable();
    activationTime = Scenes::SecondsSinceLoad();
}

void PoolObject::Expire()
{
    PoolExtensionMethods::PoolDestroy(&Object());
}
