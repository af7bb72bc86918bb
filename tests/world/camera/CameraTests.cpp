/*
 * Plays touches, pinches and wheel turns into the camera rig and then measures what the screen
 * shows. The fixture starts a large meadow with named hexes and lets it settle; its gesture
 * helpers write to the shared Input object and step frames, so a gesture unfolds over time.
 * Measuring goes two ways: a hex is projected onto the screen, or a point of the screen is cast
 * back onto the ground. Zoom, window size and selection carry over from one check to the next
 * within a test, so the order of its steps matters.
 */
#include "engine/assets/Assets.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/input/Input.h"
#include "support/TestGame.h"
#include "world/camera/CameraArea.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/HexDestination.h"
#include "world/selection/HexSelectable.h"
#include "world/selection/SelectionInputs.h"

#include <map>

namespace {

// The marks in Field() are pairs of column and row counted from zero, so a smaller field would
// still have to contain column 18 and row 16.
constexpr int FIELD_COLUMNS = 26;
constexpr int FIELD_ROWS = 24;

/// Meadow larger than every view of these tests, with room left to drag.
std::string Field()
{
    const std::map<std::pair<int, int>, std::string> marks{
        {{0, 0}, ":northWest"},
        {{13, 12}, "@:home"},
        {{18, 16}, "@:rival"},
        {{13, FIELD_ROWS - 1}, ":south"},
    };
    std::string drawing;
    for (int row = 0; row < FIELD_ROWS; ++row) {
        for (int column = 0; column < FIELD_COLUMNS; ++column) {
            // A place without a mark becomes " m"; column 13 of row 12 becomes " m@:home".
            const auto mark = marks.find({column, row});
            drawing += " m" + (mark == marks.end() ? std::string() : mark->second);
        }
        drawing += '\n';
    }
    return drawing;
}

const CameraSettings& RigSettings()
{
    return Assets::Load<CameraSettings>("scene/CameraContolller");
}

class CameraRig : public TestGame {
protected:
    CameraRig()
    {
        Start(Field());
        // Home has to stand at the focus before a test begins, which the first check of the first
        // test relies on.
        Wait(3);
    }

    static CameraContolller& Rig() { return Get<CameraContolller>(); }
    Vec2 OnScreen(const std::string& mark) const { return Rig().Camera().WorldToScreen(Hex(mark).Position()); }
    static float Off(Vec2 point, Vec2 expected) { return glm::distance(point, expected); }
    static Vec2 Middle() { return Input::Get().ScreenSize / 2.0F; }
    /// Where the rig holds what it looks at.
    static Vec2 Focus() { return Rig().FocusOnScreen(); }

    /// What the screen shows at that point, on the level of the hexes.
    static Vec3 Ground(Vec2 point)
    {
        const Ray ray = Rig().Camera().ScreenToRay(point);
        // The ray is stretched until it is level with the hexes: from a height of 10, falling 0.5
        // a unit towards hexes at 0, it runs 20 units. A level ray would divide by zero, so the
        // camera has to look down at that point.
        return ray.Origin + ray.Direction * ((HEX_RESTING_HEIGHT - ray.Origin.y) / ray.Direction.y);
    }

    /// The ground under the screen down to that share of its height, which the buttons or a sheet leave clear.
    static CameraAreaData Seen(float keptHeight)
    {
        // Screen y and ground z both grow towards the bottom of the window, so the upper left
        // corner yields the two minimums and the lower right one the two maximums.
        const Vec2 screen = Input::Get().ScreenSize;
        const Vec3 topLeft = Ground({0, 0});
        const Vec3 bottomRight = Ground({screen.x, screen.y * keptHeight});
        return {.XMin = topLeft.x, .XMax = bottomRight.x, .ZMin = topLeft.z, .ZMax = bottomRight.z};
    }

    /// The centres of the outermost hexes.
    static CameraAreaData Map()
    {
        const CameraArea& area = Get<CameraArea>();
        return {.XMin = area.ClampXMin, .XMax = area.ClampXMax, .ZMin = area.ClampZMin, .ZMax = area.ClampZMax};
    }

    void Press(Vec2 point)
    {
        // The finger is placed before the event is raised, so whoever hears the event already
        // finds the touch in the input.
        Input::Get().PlaceTouch(0, point);
        Input::Get().WorldPressed.Raise(point);
    }

    void Drag(Vec2 by)
    {
        Press(Middle());
        // Thirty even steps, a frame each: a drag by 60 moves the finger 2 pixels a frame. The
        // last step lands exactly on the full distance, which is also where the release is raised.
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
        // Counting starts at 0 so that the second finger first appears at the starting gap. From
        // 100 to 160 the fingers stand 50 and at last 80 pixels to either side of the middle,
        // which itself stays put.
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
        // Dragging back returns home to the focus, so the next zoom or window size starts from the
        // same view.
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
    // Taken once at the starting zoom and window, this share is the yardstick for both later
    // cases. It is positive when the focus lies above the middle, since screen y grows downwards.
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

TEST_F(CameraRig, ADragStopsWhereTheViewMeetsTheEdgeOfTheMap)
{
    // Pulling the ground down and to the right leads the view to the north-west, far more than the
    // field allows.
    Drag({5000, 5000});
    const Vec3 corner = Ground({0, 0});
    const Vec3 northWest = Hex("northWest").Position();
    EXPECT_NEAR(corner.x, northWest.x - RigSettings().EdgeMargin, 0.05F);
    EXPECT_NEAR(corner.z, northWest.z - RigSettings().EdgeMargin, 0.05F);

    const Vec2 before = OnScreen("northWest");
    // If the rig had stored the surplus of the first drag, these 40 pixels would be used up
    // against it and the hex would not move.
    Drag({-40, 0});
    EXPECT_NEAR(OnScreen("northWest").x, before.x - 40, 3) << "nothing of the overshoot is kept";
}

TEST_F(CameraRig, TheViewKeepsToTheMapWhereverItIsLedAsFarAsTheMapIsLarger)
{
    // Along an axis on which the map is larger than the view, the view reaches the edge that it is led to and no
    // further; on a narrower one the map lies in its middle.
    const auto expectKeptTo = [](float seenLow, float seenHigh, float mapLow, float mapHigh, float towards,
                                 const std::string& where) {
        const float margin = RigSettings().EdgeMargin;
        const float low = mapLow - margin;
        const float high = mapHigh + margin;
        // With a map from 0 to 25 and a margin of 1, the limits are -1 and 26. A view 30 wide
        // cannot fit between them, so it has to hang over by 1.5 on both sides, from -2.5 to 27.5.
        // A view 20 wide fits, and has to touch the limit it was led to.
        if (seenHigh - seenLow > high - low) {
            EXPECT_NEAR(low - seenLow, seenHigh - high, 0.05F) << where << ": the map is off the middle";
        } else if (towards < 0) {
            EXPECT_NEAR(seenLow, low, 0.05F) << where;
        } else {
            EXPECT_NEAR(seenHigh, high, 0.05F) << where;
        }
    };

    const CameraAreaData map = Map();
    // Tall and wide windows at two zooms bring up views both narrower and broader than the limits;
    // x and z are judged apart, as one axis may fit while the other does not.
    for (const Vec2 screen : {Vec2{360, 640}, Vec2{360, 780}, Vec2{900, 1200}, Vec2{1600, 900}}) {
        Input::Get().ScreenSize = screen;
        for (const bool isZoomedOut : {false, true}) {
            Rig().DoFieldOfView(isZoomedOut ? RigSettings().FovLimits.Max : RigSettings().StartSize, false);
            for (const Vec2 towards : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
                // Far past the corner, as an object that is followed may lead it.
                Rig().SetPosition({towards.x * 100, HEX_RESTING_HEIGHT, towards.y * 100});
                Wait(3);
                const CameraAreaData seen = Seen(RigSettings().KeptHeight);
                const std::string where = fmt::format("{}x{}{} towards {}, {}", screen.x, screen.y,
                                                      isZoomedOut ? " zoomed out" : "", towards.x, towards.y);
                expectKeptTo(seen.XMin, seen.XMax, map.XMin, map.XMax, towards.x, where + " across");
                expectKeptTo(seen.ZMin, seen.ZMax, map.ZMin, map.ZMax, towards.y, where + " up and down");
            }
        }
    }
}

TEST_F(CameraRig, WhileASheetIsUpTheLastRowCanBeBroughtAboveIt)
{
    const float screenHeight = Input::Get().ScreenSize.y;
    Rig().SetPosition(Hex("south").Position());
    Wait(3);
    EXPECT_GT(OnScreen("south").y, screenHeight * RigSettings().KeptHeightWithSheet) << "the view is over the map";

    Get<SelectionInputs>().Select(Hex("home").HexSelectable());
    // The same place is asked for again, because the first request was held back by the edge of
    // the map while no sheet was up.
    Rig().SetPosition(Hex("south").Position());
    Wait(3);
    EXPECT_LT(OnScreen("south").y, screenHeight * RigSettings().KeptHeightWithSheet);

    Get<SelectionInputs>().Unselect();
    Wait(3);
    EXPECT_NEAR(Seen(RigSettings().KeptHeight).ZMax, Map().ZMax + RigSettings().EdgeMargin, 0.05F)
        << "the view goes back over the map";
}

TEST_F(CameraRig, WheelAndPinchZoomWithinTheLimits)
{
    // A hundred notches go far past either limit, so the share has to be exactly 0 zoomed in and
    // exactly 1 zoomed out.
    TurnWheel(100);
    EXPECT_EQ(Rig().FovPercent(), 0);
    TurnWheel(-100);
    EXPECT_EQ(Rig().FovPercent(), 1);

    // Spreading the fingers zooms in, from the widest view reached above; closing them to 130
    // zooms partly out again.
    Pinch(100, 160);
    const float opened = Rig().FovPercent();
    EXPECT_LT(opened, 0.8F);
    Pinch(160, 130);
    EXPECT_GT(Rig().FovPercent(), opened);
    EXPECT_LT(Off(OnScreen("home"), Focus()), 0.1F) << "two fingers do not drag";

    const float uncovered = Rig().FovPercent();
    // While something covers the world the wheel must not reach the camera, although three notches
    // would otherwise change the zoom.
    Input::Get().WorldCovers = 1;
    TurnWheel(3);
    EXPECT_EQ(Rig().FovPercent(), uncovered);
}

TEST_F(CameraRig, AFollowEndsWithItsObjectAndGivesWayToAFinger)
{
    SceneObject& walker = SceneObject::Create("Walker");
    Rig().SetFollow(walker, false);
    walker.SetPosition(Hex("rival").Position());
    // The rig needs this one frame to see the walker's new place. After the walker is destroyed it
    // still has to finish the way there.
    Step();
    walker.Destroy();
    Wait(2);
    EXPECT_LT(Off(OnScreen("rival"), Focus()), 1);

    // The finger is not lifted again, so both requests that follow come while it holds the view
    // and must leave the rig at the rival.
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
    // The two waits look just before and just after the 2 seconds asked for, at 1.9 and 2.1.
    Wait(1.9F);
    EXPECT_TRUE(isFalling());
    Wait(0.2F);
    EXPECT_FALSE(isFalling());
}
