/*
 * Runs small scene behaviours one at a time on a shared camera and object, and checks the
 * rotation, activity or events they leave behind. Each test adds its components, then lets
 * simulated time pass with Step or Wait before looking. Rotations are mostly compared as an angle
 * between two orientations with a tolerance of 0.1 degrees, since they build up over many frames.
 */
#include "engine/drawing/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "framework/behaviours/DestroyOrDisableAfterPlay.h"
#include "framework/behaviours/DragRotateTag.h"
#include "framework/behaviours/FaceToCamera.h"
#include "framework/behaviours/IgnoreCollisions2D.h"
#include "framework/behaviours/Rotate.h"
#include "framework/behaviours/SetIdleRandomFrame.h"
#include "framework/behaviours/TeamTag.h"
#include "framework/utilities/LateUpdateNotifier.h"
#include "support/EngineTest.h"

namespace {

class SmallBehaviours : public EngineTest {
protected:
    float DegreesFrom(Quat rotation) const { return DegreesBetween(_object.Rotation(), rotation); }

    // Plays a whole gesture. The pointer is set before the press is raised, and a step follows
    // each position so that per-frame code sees both ends of the movement before the release.
    void Drag(Vec2 from, Vec2 to)
    {
        Input& input = Input::Get();
        input.WorldPressed.Raise(input.Pointer = from);
        Step();
        input.Pointer = to;
        Step();
        input.WorldReleased.Raise(to);
    }

    Camera& _camera = SceneObject::Create("Camera").Add<Camera>();
    SceneObject& _object = SceneObject::Create("Object");
};

} // namespace

TEST_F(SmallBehaviours, ADraggedModelSpinsOnAndATappedOneTells)
{
    _object.SetPosition({0, 0, 10});
    _object.Add<Collider>(Collider::Shape::Box, Vec3{0}, Vec3{2});
    auto& drag = _object.Add<DragRotateTag>();
    drag.SetHeroVisual(&_object);
    int taps = 0;
    drag.OnPointerUpEvent.Subscribe(*this, [&] { ++taps; });

    // The first drag begins 200 pixels off the middle and misses the box, so it neither turns nor
    // taps. The second hits it but moves 10 pixels, which counts as a tap and must not turn it.
    const Vec2 middle = Input::Get().ScreenSize / 2.0F;
    const Vec2 threeUnits{3 * 64, 0};
    Drag(middle - Vec2{0, 200}, middle + threeUnits);
    Drag(middle, middle + Vec2{10, 0});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(_object.Rotation(), NO_ROTATION);

    // The same 192 pixels, now started on the box, turn it by 10 degrees. It keeps spinning after
    // the release, gains 90 more within 5 seconds, and this is no tap.
    Drag(middle, middle + threeUnits);
    EXPECT_NEAR(DegreesFrom(Euler({0, 10, 0})), 0, 0.1);
    Wait(5);
    EXPECT_NEAR(DegreesFrom(Euler({0, 100, 0})), 0, 0.1);
    EXPECT_EQ(taps, 1);
}

TEST_F(SmallBehaviours, TurnsAreAboutTheChosenAxesOnTheChosenClock)
{
    _object.Add<RotateOnStart>().Angles = {0, 90, 0};
    auto& rotate = _object.Add<Rotate>();
    rotate.RotateSpeed = {30, 0, 0};
    rotate.Space = Space::Self;
    // With time scaled to 0 the turn on start still happens, but Rotate stands still until it
    // ignores the scale. One second at 30 degrees then tilts the object about its own x axis,
    // after the 90 degree turn.
    Time::SetScale(0);
    Wait(1);
    EXPECT_NEAR(DegreesFrom(Euler({0, 90, 0})), 0, 0.1);
    rotate.ignoreTimescale = true;
    Wait(1);
    EXPECT_NEAR(DegreesFrom(Euler({30, 90, 0})), 0, 0.1);
}

TEST_F(SmallBehaviours, ABillboardFollowsTheCameraUnderATurnedParent)
{
    // The parent's 40 degrees would show up as an error if the camera's orientation were written
    // as the sign's local rotation.
    _object.SetRotation(Euler({0, 40, 0}));
    SceneObject& sign = _object.CreateChild("Sign");
    sign.Add<FaceToCamera>();
    _camera.Object().SetRotation(Euler({50, 180, 0}));
    Step();
    EXPECT_NEAR(DegreesBetween(sign.Rotation(), LookRotation(_camera.Forward(), _camera.Up())), 0, 0.1);
}

TEST_F(SmallBehaviours, AnEffectIsHiddenOnceItsLatestPlayIsOver)
{
    auto& particles = _object.Add<ParticleSystem>("effects/Poof");
    // Three seconds at double speed take 1.5, and the extra 0.5 makes 2 seconds until hiding.
    // Showing the object again at second 1 restarts the count, so it is still active at 2.9 and
    // hidden by 3.1.
    particles.Duration = 3;
    particles.SimulationSpeed = 2;
    _object.Add<DestroyOrDisableAfterPlay>(&particles, false, 0.5F);
    Wait(1);
    _object.SetActive(false);
    _object.SetActive(true);
    Wait(1.9F);
    EXPECT_TRUE(_object.IsActive());
    Wait(0.2F);
    EXPECT_FALSE(_object.IsActive());
}

TEST_F(SmallBehaviours, CollidersOfAGroupPassThroughEachOther)
{
    // The three colliders overlap where they are created. The area and the ally are in the ignored
    // group, so the stranger alone may raise the event.
    auto& area = _object.Add<Collider2D>(1.0F, Collider2D::Role::Trigger);
    auto& ally = SceneObject::Create("Ally").Add<Collider2D>(1.0F);
    SceneObject::Create("Stranger").Add<Collider2D>(1.0F);
    _object.Add<IgnoreCollisions2D>(std::vector<Handle<Collider2D>>{&ally, &area});
    std::vector<std::string> entered;
    area.TriggerEntered.Subscribe(*this, [&](Collider2D& other) { entered.push_back(other.Object().Name()); });
    Step();
    EXPECT_THAT(entered, testing::ElementsAre("Stranger"));
}

TEST_F(SmallBehaviours, OnlyTaggedObjectsShareATeam)
{
    SceneObject& arrow = SceneObject::Create("Arrow");
    // Two objects without a tag are not friends, although neither has a team that differs.
    EXPECT_FALSE(TeamTagStatics::IsFriendlyTeam(&arrow, &_object));
    _object.Add<TeamTag>().teamId = 2;
    arrow.Add<TeamTag>();
    EXPECT_FALSE(TeamTagStatics::IsFriendlyTeam(&arrow, &_object));
    TeamTagStatics::SetTeamTag(&arrow, &_object);
    EXPECT_TRUE(TeamTagStatics::IsFriendlyTeam(&arrow, &_object));
}

TEST_F(SmallBehaviours, IdleClipsStartOutOfStep)
{
    auto& one = _object.Add<Model>("units/Archer");
    auto& other = _object.Add<Model>("units/Archer");
    _object.Add<SetIdleRandomFrame>(one, true);
    _object.Add<SetIdleRandomFrame>(other, true);
    // Both models show the same clip, so a differing start share is what sets them apart.
    Step();
    EXPECT_NE(one.Animation.Base().StartShare, other.Animation.Base().StartShare);
}

TEST_F(SmallBehaviours, AWaitForTheLateUpdateOutlivesItsNotifier)
{
    auto& notifier = _object.Add<LateUpdateNotifier>();
    Step();
    EXPECT_TRUE(LateUpdateNotifier::IsLateUpdate());
    // The wait runs on the camera, so destroying the notifier's object does not take the routine
    // with it. It must still finish on the next step instead of hanging.
    const RoutineHandle wait = _camera.StartRoutine(WaitForLateUpdate());
    EXPECT_TRUE(wait.IsRunning());
    notifier.Object().DestroyImmediate();
    Step();
    EXPECT_FALSE(wait.IsRunning());
}
