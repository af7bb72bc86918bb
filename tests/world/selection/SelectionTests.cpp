/*
 * Taps a small three row map at screen points worked out through the camera, and checks what gets
 * selected and which panel opens. Most tests go through Tap; the long press raises the pointer
 * signals by hand, and one tap goes straight to SelectionInputs. A tap on the selected hex
 * unselects it, so the outcome of a tap depends on those before it.
 */
#include "civilisations/improvements/ImprovmentModifier.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "support/TestGame.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/MapCreator.h"
#include "world/selection/HexSelectable.h"
#include "world/selection/InputPanel.h"
#include "world/selection/SelectionInputs.h"

namespace {

class Selection : public TestGame {
protected:
    Selection()
    {
        Start(R"(
            m   M       .       m m m
              m m@:home mo:hill m m m@:rival
            m   ~       =       m m m)");
        Wait(1);
    }

    static SelectionInputs& Inputs() { return Get<SelectionInputs>(); }
    // Compares addresses, so it is false both when nothing is selected and when something else is.
    bool IsSelected(const std::string& mark) const { return Inputs().Selected() == &Hex(mark).HexSelectable(); }
};

} // namespace

// Four points close to the rim are tried on each hex, edge hexes and water included, so a gap or
// an overlap between neighbours shows up as a wrong hex.
TEST_F(Selection, ATapFindsTheHexUnderItRightUpToTheRim)
{
    for (const HexNeighbor* hex : Get<MapCreator>().Hexes()) {
        for (const Vec3 offset : {Vec3{0.8F, 0, 0}, {-0.8F, 0, 0}, {0, 0, 0.9F}, {0, 0, -0.9F}}) {
            const Vec2 point = Camera::Main()->WorldToScreen(hex->Object().Position() + offset);
            ASSERT_EQ(Inputs().GetReycastSelection(point), &hex->HexDestination().HexSelectable());
        }
    }
}

TEST_F(Selection, TapsPassTheSelectionOnAndOpenOnePanelAtATime)
{
    Tap("home");
    EXPECT_EQ(Screens->CityPanel, &City("home"));
    EXPECT_EQ(Screens->UpgradablePanel, nullptr);

    Tap("hill");
    EXPECT_EQ(Screens->CityPanel, nullptr);
    EXPECT_EQ(Screens->UpgradablePanel, &Hex("hill").ModifiableHex().ImprovmentModifier());

    // Far outside the three rows, so there is no hex under the tap.
    TapAt({0, 0, -20});
    EXPECT_TRUE(IsSelected("hill")) << "a tap beside the map changes nothing";

    Tap("hill");
    EXPECT_EQ(Inputs().Selected(), nullptr);
    EXPECT_EQ(Screens->UpgradablePanel, nullptr);
}

TEST_F(Selection, NeitherALongPressNorAStoppedPanelSelects)
{
    Input& input = Input::Get();
    input.Pointer = Camera::Main()->WorldToScreen(Hex("hill").Position());
    // Press and release are raised separately, with a second between them, which makes the press
    // too long for a tap.
    input.WorldPressed.Raise(input.Pointer);
    Wait(1);
    input.WorldReleased.Raise(input.Pointer);
    EXPECT_EQ(Inputs().Selected(), nullptr);

    Get<InputPanel>().SetStop(true);
    Tap("hill");
    EXPECT_EQ(Inputs().Selected(), nullptr);
    Get<InputPanel>().SetStop(false);
    // This also shows that the tap made during the stop was dropped. Had it taken effect late,
    // this one would unselect hill again.
    Tap("hill");
    EXPECT_TRUE(IsSelected("hill"));
}

TEST_F(Selection, AFilterLetsOnlyItsObjectThrough)
{
    int announced = 0;
    Inputs().SomeSelected.Subscribe(*this, [&announced] { ++announced; });

    Inputs().LockAll();
    Tap("home");
    // Names the one object that may be selected, so home still stays shut.
    Inputs().SetAvailableToSelect(Hex("hill").HexSelectable());
    Tap("home");
    EXPECT_EQ(announced, 0);

    Tap("hill");
    EXPECT_TRUE(IsSelected("hill"));
    Inputs().UnlockAll();
    Tap("home");
    EXPECT_TRUE(IsSelected("home"));
    // One for hill and one for home: passing the selection from one to the other is announced
    // once.
    EXPECT_EQ(announced, 2);
}

TEST_F(Selection, NothingIsSelectedOutsideTheHumansStep)
{
    Tap("home");
    Turns().Move();
    EXPECT_EQ(Screens->CityPanel, nullptr);

    ASSERT_FALSE(Turns().IsHumanStepOpen());
    // Handed directly to the inputs, so the refusal must come from there and not from the signals
    // before them.
    Inputs().OnTapUp(Camera::Main()->WorldToScreen(Hex("hill").Position()));
    EXPECT_EQ(Inputs().Selected(), nullptr);

    WaitUntil([] { return Turns().IsHumanStepOpen(); });
    Tap("hill");
    EXPECT_TRUE(IsSelected("hill"));
}
