/*
 * Checks when AManager singletons come into being, count as gone and survive a scene load. `Init`
 * records whether the class already counted as existing, and the tests compare handles across
 * destroying, stepping and reloading.
 */
#include "engine/scene/Scenes.h"
#include "framework/singletons/AManager.h"
#include "support/EngineTest.h"

namespace {

template <bool IS_KEPT>
class Keeper final : public AManager<Keeper<IS_KEPT>> {
public:
    std::optional<bool> ExistedInInit;

private:
    bool DontDOnLoad() const override { return IS_KEPT; }
    void Init() override { ExistedInInit = Keeper::Exist(); }
};

using Kept = Keeper<true>;
using Passing = Keeper<false>;
using Singletons = EngineTest;

TEST_F(Singletons, OneIsMadeOnDemandAndCountsAsGoneOnceDestroyed)
{
    const Handle first(&Passing::I());
    EXPECT_EQ(first->ExistedInInit, false);
    EXPECT_EQ(first->Object().Name(), "Keeper<false>");

    Passing::Destroy(false);
    EXPECT_FALSE(Passing::Exist());
    // The destroyed object stays reachable through its handle until the next step, yet the class
    // already makes a new one, so both are alive here.
    const Handle second(&Passing::I());
    EXPECT_TRUE(first);
    Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(&Passing::I(), second.Get());
}

TEST_F(Singletons, AKeptOneOutlivesItsSceneAndTurnsItsDoubleAway)
{
    Scenes::Register("Home", [](SceneObject& scene) { scene.CreateChild("Kept").Add<Kept>(); });
    Scenes::Load("Home");
    Step();
    const Handle kept(&Kept::I());
    // The second load has to take this one away while the kept one stays.
    Passing::I();

    Scenes::Load("Home");
    Step(2);
    EXPECT_FALSE(Passing::Exist());
    EXPECT_THAT(SceneObject::FindAll<Kept>(), testing::ElementsAre(kept.Get()));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Two singletons at a time!"));
}

} // namespace
