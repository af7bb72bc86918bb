/*
 * Supplies the kit's tests with sample assets, components on new host objects, broken save records
 * and short forms for items. The assets come back as mutable references, so a test can edit one to
 * play an updated game.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "metakit/items/Item.h"
#include "support/EngineTest.h"

inline void PrintTo(const Item& item, std::ostream* out)
{
    *out << item.ToString();
}

/// A host of the kit, with the sample assets at hand.
class KitTest : public EngineTest {
protected:
    template <class T>
    static T& Sample(const std::string& name)
    {
        const std::filesystem::path samples = Resources::ContentFolder() / "../tests/metakit/samples";
        for (const auto& file : std::filesystem::directory_iterator(samples))
            Resources::Provide(Assets::FileOf(file.path().stem()), ReadFile(file).value());
        return Assets::Load<T>(name);
    }

    template <class T, class... Arguments>
    static T& Make(Arguments&&... arguments)
    {
        return SceneObject::Create("Host").Add<T>(std::forward<Arguments>(arguments)...);
    }

    /// Cuts the end off an encrypted value.
    static void Damage(const std::string& key)
    {
        // Encrypted values are stored under the key with this suffix. The size check below keeps
        // the subtraction from wrapping around; it leaves only this helper, not the calling test.
        const std::string stored = Preferences::GetString(key + "_cr");
        ASSERT_GT(stored.size(), 8U);
        Preferences::SetString(key + "_cr", stored.substr(0, stored.size() - 8));
    }
};

// A maximum of 0 sets no limit.
inline Item Coins(int amount, int max = 0)
{
    return {"CURRENCY", "coins", amount, max};
}

inline Item Gems(int amount, int max = 0)
{
    return {"CURRENCY", "gems", amount, max};
}
