/*
 * Keeps the set of identifiers in use on a component of the open scene, created when first needed.
 * Reserved and generated identifiers share that set, so a new one never repeats one already there.
 */
#include "framework/utilities/IDManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"

#include <unordered_set>

namespace {

constexpr int ID_LENGTH = 5;

/// On an object of the open scene, so that every scene starts with an empty one.
class Registry final : public Component {
public:
    std::unordered_set<std::string> InstacneIDS;
};

EngineStatic<Handle<Registry>> registry;

std::unordered_set<std::string>& Taken()
{
    if (!*registry)
        *registry = &SceneObject::Create("ID Manager").Add<Registry>();
    return (*registry)->InstacneIDS;
}

} // namespace

void IDManager::Clear()
{
    Taken().clear();
}

void IDManager::AddID(const std::string& id)
{
    // A duplicate is only logged, and the set stays as it was.
    if (!Taken().insert(id).second)
        Log::Info("{} alredy contains in id's", id);
}

std::string IDManager::GetUniqueInstanceID()
{
    // The first try is all zeros, so random digits are drawn only once that is taken. The loop
    // ends at the first string that the set accepts, so one of the 100000 combinations must be
    // free.
    std::string id(ID_LENGTH, '0');
    while (!Taken().insert(id).second)
        id = GetRandomStr(ID_LENGTH);
    return id;
}

std::string IDManager::GetRandomStr(int length)
{
    std::string digits;
    for (int i = 0; i < length; ++i)
        digits += static_cast<char>('0' + Random::Range(0, 10));
    return digits;
}
