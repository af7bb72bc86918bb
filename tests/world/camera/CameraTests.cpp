#include "engine/drawing/Camera.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/input/Input.h"
#include "support/TestGame.h"
#include "world/camera/CameraContolller.h"

namespace {

constexpr const char* FIELD = R"(
    m:northWest m m m m       m m m m
      m m m m m m m m m
    m m m m m m m m m
      m m m m m@:home m m m m
    m m m m m m m m m
      m m m m m m m m m
    m m m m m m m m m@:rival)";

class CameraRig : public TestGame {
protected:
    CameraRig()
    {
        Start(FIELD);
        Wait(3);
    }

    static CameraContolller& Rig() { return Get<CameraContolller>(); }
    Vec2 OnScreen(const std::string& mark) const { return Rig().Camera().WorldToScreen(Hex(mark).Position()); }
    static float Off(Vec2 point, Vec2 expected) { return glm::distance(point, expected); }
    static Vec2 Middle() { return Input::Get().ScreenSize / 2.0F; }
    /// Where the rig holds what it looks at.
    static Vec2 Focus() { return Rig().FocusOnScreen(); }

    void Press(Vec2 point)
    {
        Input::Get().PlaceTouch(0, point);
        Input::Get().WorldPressed.Raise(point);
    }

    void Drag(Vec2 by)
    {
        Press(Middle());
        for (int frame = 1; frame <= 30; ++frame) {
            Input::Get().PlaceTouch(0, Middle() + by * (static_cast<float>(frame) / 30));
            Step();
        }
        Input::Get().LiftTouch(0);
        Input::Get().WorldReleased.Raise(Middle() + by);
        Wait(2);
    }

    void Pinch(float fromGap, float toGap)
    {
        Press(Middle() - Vec2{fromGap / 2, 0});
        for (int frame = 0; frame <= 30; ++frame) {
            const Vec2 half{std::lerp(fromGap, toGap, static_cast<float>(frame) / 30) / 2, 0};
            Input::Get().PlaceTouch(0, Middle() - half);
            Input::Get().PlaceTouch(1, Middle() + half);
            Step();
        }
        Input::Get().Touches.clear();
        Wait(1);
    }

    void TurnWheel(float notches)
    {
        Input::Get().Wheel = notches;
        Wait(1);
    }
};

} // namespace

TEST_F(CameraRig, TheGroundFollowsTheFingerAtAnyZoomAndWindowSize)
{
    const Vec2 by{-40, 30};
    const auto expectFollowsFinger = [&](const char* when) {
        const Vec2 before = OnScreen("home");
        Drag(by);
        EXPECT_LT(Off(OnScreen("home"), before + by), 3) << when;
        Drag(-by);
    };

    EXPECT_LT(Off(OnScreen("home"), Focus()), 0.1F);
    expectFollowsFinger("at the start");
    TurnWheel(-100);
    expectFollowsFinger("zoomed out");
    Input::Get().ScreenSize = {1200, 900};
    expectFollowsFinger("in a wide window");
}

TEST_F(CameraRig, WhatTheRigLooksAtStandsAboveTheMiddleByOneShareOfTheHeight)
{
    // The panels fill the bottom of the screen, so what the rig looks at is held higher, by the same share of the
    // window's height whatever the zoom and the window.
    const auto heightShare = [] { return (Middle().y - Focus().y) / Input::Get().ScreenSize.y; };
    const float share = heightShare();
    EXPECT_GT(share, 0.01F);
    EXPECT_NEAR(Focus().x, Middle().x, 0.1F);

    TurnWheel(-100);
    Wait(1);
    EXPECT_NEAR(heightShare(), share, 0.002F) << "zoomed out";
    EXPECT_LT(Off(OnScreen("home"), Focus()), 0.1F) << "zoomed out";

    Input::Get().ScreenSize = {1200, 900};
    Wait(1);
    EXPECT_NEAR(heightShare(), share, 0.002F) << "in a wide window";
    EXPECT_LT(Off(OnScreen("home"), Focus()), 0.1F) << "in a wide window";
}

TEST_F(CameraRig, ADragStopsAtTheEdgeOfTheMap)
{
    Drag({5000, 5000});
    EXPECT_LT(Off(OnScreen("northWest"), Focus()), 1);
    Drag({-40, 0});
    EXPECT_NEAR(OnScreen("northWest").x, Focus().x - 40, 3) << "nothing of the overshoot is kept";
}

TEST_F(CameraRig, WheelAndPinchZoomWithinTheLimits)
{
    TurnWheel(100);
    EXPECT_EQ(Rig().FovPercent(), 0);
    TurnWheel(-100);
    EXPECT_EQ(Rig().FovPercent(), 1);

    Pinch(100, 160);
    const float opened = Rig().FovPercent();
    EXPECT_LT(opened, 0.8F);
    Pinch(160, 130);
    EXPECT_GT(Rig().FovPercent(), opened);
    EXPECT_LT(Off(OnScreen("home"), Focus()), 0.1F) << "two fingers do not drag";

    const float uncovered = Rig().FovPercent();
    Input::Get().WorldCovers = 1;
    TurnWheel(3);
    EXPECT_EQ(Rig().FovPercent(), uncovered);
}

TEST_F(CameraRig, AFollowEndsWithItsObjectAndGivesWayToAFinger)
{
    SceneObject& walker = SceneObject::Create("Walker");
    Rig().SetFollow(walker, false);
    walker.SetPosition(Hex("rival").Position());
    Step();
    walker.Destroy();
    Wait(2);
    EXPECT_LT(Off(OnScreen("rival"), Focus()), 1);

    Press(Middle());
    Rig().SetFollow(Hex("home").Object(), true);
    Rig().SetPosition(Hex("home").Position());
    Wait(1);
    EXPECT_LT(Off(OnScreen("rival"), Focus()), 1);
}

TEST_F(CameraRig, ConfettiStopsAfterItsDuration)
{
    const auto isFalling = [] { return std::ranges::any_of(ParticleSystem::Active(), &ParticleSystem::IsPlaying); };
    Rig().PlayConfetti(2);
    Wait(1.9F);
    EXPECT_TRUE(isFalling());
    Wait(0.2F);
    EXPECT_FALSE(isFalling());
}
