/*
 * Tests how pooled objects are handed out, returned, reused and expired. Place creates a camera
 * and a pool from a list of tags, templates, sizes and resize policies; tests then take objects by
 * tag and return them with CustomDestroy. A Diary on each pooled object writes down when it goes
 * out and comes back, so that a doubled or missing notification shows in its text. Objects are
 * compared by address to prove that the same one returned.
 */
#include "engine/drawing/Camera.h"
#include "framework/pool/PoolObject.h"
#include "framework/pool/TheObjectPool.h"
#include "framework/utilities/ExtensionMethods.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using enum EResizePolicy;

namespace {

// Collects the pool's notifications in order, so "out back out " means taken, returned once and
// taken again.
struct Diary : Component, IPoolObject {
    std::string Entries;
    void PoolBeginPlay() override { Entries += "out "; }
    void PoolEndPlay() override { Entries += "back "; }
};

ObjectTemplate Pooled(std::string name, float lifetime = -1)
{
    // The lifetime is captured by value because the builder runs later, after this function has
    // returned.
    return {std::move(name), [lifetime](SceneObject& object) {
                object.Add<PoolObject>(lifetime);
                object.Add<Diary>();
            }};
}

class ObjectPool : public EngineTest {
protected:
    static TheObjectPool& Place(std::vector<Pool> pools)
    {
        SceneObject::Create("Camera").Add<Camera>();
        return SceneObject::Create("Pool").Add<TheObjectPool>(TheObjectPool::Contents{std::move(pools)});
    }

    // Gives null when the pool is missing or has nothing left to hand out.
    static SceneObject* Take() { return TheObjectPool::Get("Spark", false); }
};

} // namespace

TEST_F(ObjectPool, TemplatesTakeTurnsAndALimitedPoolRunsOut)
{
    Place({{"Spark", {Pooled("Red"), Pooled("Blue")}, 3, LIMIT}});
    SceneObject* first = Take();
    // Three objects from two templates alternate, so the third is Red again.
    EXPECT_THAT((std::array{first->Name(), Take()->Name(), Take()->Name()}), ElementsAre("Red", "Blue", "Red"));
    EXPECT_FALSE(Take());

    ExtensionMethods::CustomDestroy(first);
    // Returning an object twice must count once. Otherwise the pool would hold it twice, and the
    // second Take below would hand it out while it is still in use.
    ExtensionMethods::CustomDestroy(first);
    Step();
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(Take(), first);
    EXPECT_FALSE(Take());
    EXPECT_EQ(first->Get<Diary>()->Entries, "out back out ");
}

TEST_F(ObjectPool, AnEmptyPoolReusesItsNewestObjectOrGrows)
{
    Place({{"Spark", {Pooled("Spark")}, 2, REUSE}}).RuntimeAdd(Pooled("Smoke"), 1, GROW);
    Take();
    Wait(1);
    SceneObject* newest = Take();
    // With both objects out, REUSE takes back the one handed out last, not the oldest, and tells
    // it so before sending it out again.
    EXPECT_EQ(Take(), newest);
    EXPECT_EQ(newest->Get<Diary>()->Entries, "out back out ");

    TheObjectPool::Get("Smoke", false);
    SceneObject* grown = TheObjectPool::Get("Smoke", false);
    // Pool ids count from 0 in the order of creation, so the pool added at run time has 1. The
    // grown object joins the pool for good and is handed out again after its return.
    EXPECT_EQ(grown->Get<PoolObject>()->poolId, 1);
    ExtensionMethods::CustomDestroy(grown);
    EXPECT_EQ(TheObjectPool::Get("Smoke", false), grown);
}

TEST_F(ObjectPool, ALifetimeCountsFromEachActivation)
{
    Place({{"Spark", {Pooled("Spark", 2)}, 1, LIMIT}});
    const Handle<SceneObject> loose = &SceneObject::Create("Loose");
    loose->Add<Lifetime>(3.0F);
    SceneObject* spark = Take();
    Wait(1.5F);
    // Returned and taken again at 1.5, the spark starts a new 2 seconds. It is still active at
    // 3.4, though 2 seconds from the first take have long passed, and is back in the pool by 3.6.
    ExtensionMethods::CustomDestroy(spark);
    Take();
    EXPECT_TRUE(loose);
    Wait(1.9F);
    EXPECT_TRUE(spark->IsActive());
    Wait(0.2F);
    EXPECT_EQ(Take(), spark);
    EXPECT_FALSE(loose);
}

TEST_F(ObjectPool, AnEffectPlaysOnlyOnTheScreen)
{
    Place({{"Spark", {Pooled("Spark")}, 1, LIMIT}});
    // An effect out of view must not use up the pool's single object, or the next call would get
    // nothing.
    EXPECT_FALSE(TheObjectPool::PlayVFX("Spark", {50, 0, 5}, NO_ROTATION));
    EXPECT_EQ(TheObjectPool::PlayVFX("Spark", {1, 2, 5}, NO_ROTATION)->Position(), Vec3(1, 2, 5));
}

TEST_F(ObjectPool, MisuseIsLoggedAndChangesNothing)
{
    EXPECT_FALSE(Take());
    EXPECT_FALSE(TheObjectPool::Exist());

    // "Plain" builds objects without a PoolObject, so its tag can't be found afterwards. "None"
    // has no template to grow from and gives null without logging anything.
    Place({{"Spark", {Pooled("Spark")}, 1, LIMIT},
           {"Plain", {{"Plain", [](SceneObject&) {}}}, 1},
           {"None", {}, 0, GROW}});
    EXPECT_FALSE(TheObjectPool::Get("Plain", false));
    EXPECT_FALSE(TheObjectPool::Get("None", false));
    const Handle<SceneObject> stranger = &Pooled("Stranger").Instantiate();
    // Pool id 7 does not exist, so returning the object logs an error and must leave the real pool
    // as it was.
    stranger->Get<PoolObject>()->Init("Spark", 7);
    ExtensionMethods::CustomDestroy(stranger);
    EXPECT_THAT(TakeErrors(), ElementsAre("[ERROR] Missing PoolObject component! Plain",
                                          "Pool [ERROR] Unable to Find Pool with TAG: Plain",
                                          "[ERROR] ObjectsInUse Capacity is nit proper! PoolID: 7 Capacity: 1"));

    stranger->Get<PoolObject>()->Init("", 0);
    ExtensionMethods::CustomDestroy(stranger);
    SceneObject* spark = Take();
    ExtensionMethods::CustomDestroy(spark);
    // The object is destroyed while it lies in the pool. The pool must notice this and give null
    // instead of a dead object.
    spark->Destroy();
    Step();
    EXPECT_FALSE(stranger);
    EXPECT_FALSE(Take());
}
