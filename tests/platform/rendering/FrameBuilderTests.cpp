/*
 * Steps an engine with a few small models and checks the frame that FrameBuilder makes of the
 * scene: its batches, instances and shadows. Place puts a model into the scene, After advances
 * time and then builds, and HeightsAfter boils the frame down to two numbers that tell which
 * animation is showing. The model files are written by the fixture before a test places anything.
 */
#include "platform/rendering/FrameBuilder.h"

#include "engine/Engine.h"
#include "engine/core/Faults.h"
#include "engine/core/Files.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Model.h"
#include "engine/drawing/ParticleSystem.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each clip moves a single part by an amount of its own, so the heights of body and arm name the
// clip: Idle gives (1, 0) and Walk (0, 2), while Attack lifts the arm to 3 and Die lowers it to
// -1. The spear hangs on the arm and goes where it goes.
constexpr std::string_view PUPPET = R"({
    "Shadow": 0.5,
    "Parts": [{"Name": "Body", "Shapes": [{"Kind": "Box", "Paint": "tint"}]},
              {"Name": "Arm", "Shapes": [{"Kind": "Box", "Paint": "tint"}]},
              {"Name": "Spear", "Parent": "Arm", "Shapes": [{"Kind": "Box", "Paint": "tint"}]}],
    "Clips": {"Idle": {"Length": 1, "Loop": true, "Tracks": {"Body": [{"Move": [0, 1, 0]}]}},
              "Walk": {"Length": 1, "Loop": true, "Tracks": {"Arm": [{"Move": [0, 2, 0]}]}},
              "Attack": {"Length": 1, "Tracks": {"Arm": [{"Move": [0, 3, 0]}]}},
              "Die": {"Length": 1, "Hold": true, "Tracks": {"Arm": [{"Move": [0, -1, 0]}]}}}})";
constexpr std::string_view SMOKE = R"({"Emitters": [{"Shape": {"Kind": "Box", "Paint": "tint"}, "Count": 4}]})";

/// A camera that sees from y = -5 to 5 around the origin.
class Frames : public testing::Test {
protected:
    Frames()
    {
        WriteFileAtomically(_path / "Palette.json", R"({"Paints": {}})");
        WriteFileAtomically(_path / "Puppet.json", PUPPET);
        WriteFileAtomically(_path / "Smoke.json", SMOKE);
        _camera.Object().SetPosition({0, 0, -10});
    }

    static Model& Place(const char* name, Vec3 position = Vec3{0})
    {
        SceneObject& object = SceneObject::Create(name);
        object.SetPosition(position);
        return object.Add<Model>(name);
    }

    Frame After(float seconds)
    {
        _engine.Step(seconds);
        return _builder.Build();
    }

    /// How high the puppet's body and arm are.
    Vec2 HeightsAfter(float seconds)
    {
        // Instances 0 and 1 are body and arm only while a single puppet is in the scene, as they
        // follow the order of its parts. Column 3 of a transform is its position.
        const Frame frame = After(seconds);
        return {frame.Instances.at(0).Transform[3].y, frame.Instances.at(1).Transform[3].y};
    }

    QTemporaryDir _folder;
    std::filesystem::path _path = _folder.path().toStdString();
    ModelLibrary _library{_path};
    Engine _engine{{.DataFolder = _path}};
    Camera& _camera = SceneObject::Create("Camera").Add<Camera>();
    FrameBuilder _builder{_library};
};

} // namespace

TEST_F(Frames, HoldWhatReachesIntoViewInOneBatchPerMesh)
{
    Place("Puppet");
    Place("Puppet", {0, -5.5, 0});
    Place("Puppet", {0, -20, 0}).Object().SetLocalScale(Vec3{10});
    Place("Puppet", {0, -20, 0});
    Place("Puppet", {20, 0, 0});
    Place("Puppet").Object().SetActive(false);
    Place("Puppet").Alpha = 0;

    for (const bool isOrthographic : {true, false}) {
        _camera.IsOrthographic = isOrthographic;
        const Frame frame = After(0.1F);
        // Three of the seven puppets count: the one at the origin, the one just below the edge,
        // and the one at -20 whose tenfold size lets it reach up to -5. With three parts each, the
        // third batch starts at instance 6 and holds 3, and each puppet has one shadow.
        ASSERT_EQ(frame.Batches.size(), 3U);
        EXPECT_EQ(frame.Batches[2].FirstInstance, 6U);
        EXPECT_EQ(frame.Batches[2].InstanceCount, 3U);
        EXPECT_EQ(frame.Shadows.size(), 3U);
    }
}

TEST_F(Frames, KeepAFadingModelApartAndLeaveOutAHiddenPartWithItsChildren)
{
    Place("Puppet").HiddenPart = "Arm";
    Model& ghost = Place("Puppet");
    ghost.HiddenPart = "Arm";
    ghost.Alpha = 0.5;

    const Frame frame = After(0.1F);
    // Without the arm and its spear each puppet is down to its body. The two bodies share a mesh,
    // so only the fading keeps them in separate batches, with the solid one first.
    ASSERT_EQ(frame.Batches.size(), 2U);
    EXPECT_FALSE(frame.Batches[0].IsFading);
    EXPECT_TRUE(frame.Batches[1].IsFading);
    EXPECT_EQ(frame.Instances.at(frame.Batches[1].FirstInstance).Tint.a, 0.5F);
}

TEST_F(Frames, FollowAnAnimatorFromClipToClip)
{
    Animator& animator = Place("Puppet").Animation;
    EXPECT_EQ(HeightsAfter(0.25), Vec2(1, 0));

    animator.SetBool("Walk", true);
    // Halfway through the change from Idle to Walk the body is between 1 and 0 and the arm between
    // 0 and 2. The steps of 0.25 used elsewhere are long enough to finish such a fade.
    const Vec2 midFade = HeightsAfter(0.06F);
    EXPECT_NEAR(midFade.x, 0.5, 0.01);
    EXPECT_NEAR(midFade.y, 1, 0.01);
    EXPECT_EQ(HeightsAfter(0.25), Vec2(0, 2));

    animator.SetBool("Walk", false);
    animator.SetTrigger("Attack");
    // Attack takes over the arm alone; the body stays where Idle holds it.
    EXPECT_EQ(HeightsAfter(0.25), Vec2(1, 3));
    for (int quarter = 0; quarter < 3; ++quarter)
        After(0.25);
    // By now 1.25 seconds have passed since the trigger, more than Attack's length of 1, so the
    // puppet is back in Idle.
    EXPECT_EQ(HeightsAfter(0.25), Vec2(1, 0));

    animator.SetOverlayTrigger("Attack");
    animator.OverlayWeight = 0.5;
    // Half the weight gives half of Attack's 3 on the arm.
    EXPECT_EQ(HeightsAfter(0.25), Vec2(1, 1.5));

    animator.SetTrigger("Die");
    for (int quarter = 0; quarter < 8; ++quarter)
        After(0.25);
    // Die lasts 1 second but holds its last pose, so it still shows after 2.25. It replaces Idle,
    // which brings the body back to 0.
    EXPECT_EQ(HeightsAfter(0.25), Vec2(0, -1));
}

TEST_F(Frames, ShowAParticleSystemFromPlayUntilItsLastParticleDies)
{
    ParticleSystem& smoke = SceneObject::Create("Smoke").Add<ParticleSystem>("Smoke");
    smoke.SimulationSpeed = 4;
    EXPECT_EQ(After(0.1F).Instances.size(), 0U);
    smoke.Play();
    // At speed 4, a step of 0.1 is 0.4 seconds for the particles, by when two of the four are out.
    // Stop lets no more follow, but those two live on at 0.8 and are gone at 1.6.
    EXPECT_EQ(After(0.1F).Instances.size(), 2U);
    smoke.Stop();
    EXPECT_EQ(After(0.1F).Instances.size(), 2U);
    EXPECT_EQ(After(0.2F).Instances.size(), 0U);
}

TEST_F(Frames, GoOnWithoutAMissingModelAndReportItOnce)
{
    Place("Ghost");
    Place("Ghost");
    Place("Smoke");
    After(0.1F);
    EXPECT_EQ(After(0.1F).Instances.size(), 4U);
    // Two objects lack the same model and two frames were built, yet there is one report.
    EXPECT_EQ(Faults::Count(), 1);
}
