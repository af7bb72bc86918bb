/*
 * Checks what outlives what in the engine: handles after their target, bindings after their scene,
 * callbacks during a raise and preferences after a restart. Destruction and scene changes are
 * requested first and take effect in the following Step, so the tests look on both sides of it.
 * The second half aims rays at colliders and checks hits and misses close to their edges.
 */
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/drawing/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

using Lifetimes = EngineTest;

TEST_F(Lifetimes, AHandleEmptiesWhenItsTargetDiesAndThenThrows)
{
    SceneObject& parent = SceneObject::Create("Parent");
    const Handle<Component> part = &parent.CreateChild("Child").Add<Component>();
    parent.Destroy();
    // Destroy leaves the object alive until the step, so the handle is still full here. The child
    // then goes along with its parent.
    EXPECT_TRUE(part);
    Step();
    EXPECT_FALSE(part);
    EXPECT_THROW(part->Object(), std::logic_error);
}

TEST_F(Lifetimes, ASceneTakesItsBindingsAlongButNotWhatIsKept)
{
    Scenes::Register("Empty", [](SceneObject&) {});
    SceneObject& old = SceneObject::Create("Old");
    old.Install<Camera>("Camera");
    // What is kept is the object that carries the component, and its binding stays with it.
    old.Install<Component>("Kept").Object().KeepAcrossScenes();

    Scenes::Load("Empty");
    Step();
    EXPECT_EQ(Container::Find<Camera>(), nullptr);
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_NE(Container::Find<Component>(), nullptr);
}

TEST_F(Lifetimes, ACallbackListMayBeChangedWhileItIsRaised)
{
    // On the heap, so that a callback can destroy the list in the middle of its own raise.
    auto list = std::make_unique<CallbackList<int>>();
    std::vector<std::string> calls;
    Subscription leaver;
    list->SubscribeOnce(*this, [&] {
        calls.emplace_back("first");
        leaver.Cancel();
        list->Subscribe(*this, [&](int number) {
            calls.push_back("newcomer " + std::to_string(number));
            list.reset();
        });
    });
    leaver = list->Subscribe(*this, [&] { calls.emplace_back("leaver"); });
    list->Subscribe(*this, [] { throw std::runtime_error("broken"); });

    // The first raise runs "first", which cancels the leaver before its turn and adds the
    // newcomer, who has to wait for the next raise. The second finds "first" gone, as it
    // subscribed for one call, and the newcomer destroys the list. The throwing callback faults in
    // both without stopping the others.
    list->Raise(1);
    list->Raise(2);
    EXPECT_THAT(calls, ElementsAre("first", "newcomer 2"));
    EXPECT_THAT(TakeFaults(), ElementsAre("broken", "broken"));
}

TEST_F(Lifetimes, PreferencesSurviveARestartAndADamagedStoreIsKeptAside)
{
    Preferences::SetInt("Key", 1);
    // A key holds one value of one type: the text displaces the number, and GetInt falls back to
    // its default.
    Preferences::SetString("Key", "text");
    Restart();
    EXPECT_EQ(Preferences::GetString("Key"), "text");
    EXPECT_EQ(Preferences::GetInt("Key", -1), -1);

    // The closing brace is missing, so the store cannot be parsed. The game starts with empty
    // preferences and the damaged text is kept unchanged under another name.
    WriteFileAtomically(DataFolder() / Preferences::FILE_NAME, "{\"Integers\": 3");
    Restart();
    EXPECT_FALSE(Preferences::HasKey("Key"));
    EXPECT_EQ(ReadFile(DataFolder() / "Preferences.json.corrupt"), "{\"Integers\": 3");
}

using Taps = EngineTest;

TEST_F(Taps, ARayThroughAScreenPointHitsTheHexDrawnThere)
{
    SceneObject& rig = SceneObject::Create("Camera");
    rig.SetPosition({0, 12, 10});
    // From 12 up and 10 back, the angle down to the origin is atan(12/10), about 50.2 degrees, so
    // the camera looks almost straight at the first hex.
    rig.SetRotation(Euler({50, 180, 0}));
    const Camera& camera = rig.Add<Camera>();
    const auto addHex = [](Vec3 position) {
        SceneObject& hex = SceneObject::Create("Hex");
        hex.SetPosition(position);
        // The centre lies half the height below the object, which puts the top face at y = 0,
        // where the test points are.
        return &hex.Add<Collider>(Collider::Shape::HexPrism, Vec3{0, -0.5F, 0}, Vec3{1.732F, 1, 2});
    };
    Collider* near = addHex({0, 0, 0});
    Collider* far = addHex({0.866F, 0, -1.5F});
    const auto hitAt = [&camera](Vec3 point) {
        return Collider::Raycast(camera.ScreenToRay(camera.WorldToScreen(point)), 100);
    };

    // The shared edge runs from (0, -1) to (0.866, -0.5) in x and z. At x = 0.4 it is at z =
    // -0.77, so -0.7 is still on the near hex; at x = 0.5 it is at -0.71, so -0.8 is on the far
    // one.
    EXPECT_EQ(hitAt({0.4F, 0, -0.7F}), near);
    EXPECT_EQ(hitAt({0.5F, 0, -0.8F}), far);
    EXPECT_EQ(hitAt({-2, 0, 0}), nullptr);
    near->Object().SetActive(false);
    EXPECT_EQ(hitAt({-0.5F, 0, 0}), nullptr);
}

TEST_F(Taps, ARayThatOnlyGrazesACornerStillHitsAndOneJustPastItMisses)
{
    SceneObject& hex = SceneObject::Create("Hex");
    hex.SetPosition({10, 0, -4});
    const Collider* prism = &hex.Add<Collider>(Collider::Shape::HexPrism, Vec3{0, -0.5F, 0}, Vec3{1.732F, 1, 2});
    SceneObject& crate = SceneObject::Create("Crate");
    crate.SetPosition({-10, 0, 4});
    const Collider* box = &crate.Add<Collider>(Collider::Shape::Box, Vec3{0}, Vec3{2, 2, 2});

    // Along this direction x + y stays constant. Measured from the box's middle its corner has a
    // sum of 2, so 0.999 + 0.999 = 1.998 grazes it and 1.003 + 0.999 = 2.002 passes by.
    const Vec3 diagonal = glm::normalize(Vec3{1, -1, 0});
    const struct {
        Vec3 Through;
        Vec3 Direction;
        const Collider* Hit;
    } cases[] = {
        // Down past the hex's point on z, and along x past it, where the hex is at its narrowest.
        {{10, 0, -4 + 0.998F}, {0, -1, 0}, prism},
        {{10, 0, -4 + 1.002F}, {0, -1, 0}, nullptr},
        {{10, -0.01F, -4 + 0.998F}, {1, 0, 0}, prism},
        {{10, -0.01F, -4 - 1.002F}, {1, 0, 0}, nullptr},
        // Across the box's corner, as far from its middle as anything of it lies.
        {{-10 + 0.999F, 0.999F, 4 + 0.999F}, diagonal, box},
        {{-10 + 1.003F, 0.999F, 4 + 0.999F}, diagonal, nullptr},
        {{-10 - 0.999F, -0.999F, 4 - 0.999F}, diagonal, box},
    };
    for (size_t row = 0; row < std::size(cases); ++row) {
        // The ray starts 50 before the point and reaches 50 beyond it, so the point is well within
        // range.
        const auto& [through, direction, hit] = cases[row];
        EXPECT_EQ(Collider::Raycast({through - direction * 50.0F, direction}, 100), hit) << "row " << row;
    }
}
