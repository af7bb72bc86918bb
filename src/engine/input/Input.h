#pragma once

#include "engine/core/CallbackList.h"
#include "engine/maths/Maths.h"

#include <string>
#include <vector>

struct Touch {
    int Id = 0;
    Vec2 Position{0};
    Vec2 Delta{0}; ///< Movement in this frame.
};

/// How far two fingers have moved against each other in this frame, in units of which a screen point covers
/// `unitsPerPoint`. It is negative when they close.
float PinchSpread(const Touch& first, const Touch& second, Vec2 unitsPerPoint);

/// The pointers and the screen as the window last reported them.
/// Screen points are interface units, with the origin at the top left and y growing downwards.
struct Input {
    static Input& Get();

    Vec2 ScreenSize{360, 640};
    float PixelsPerPoint = 1.5F;
    Vec2 UnsafeTopLeft{0}; ///< The margins that notches and system bars cover.
    Vec2 UnsafeBottomRight{0};
    CallbackList<> ScreenChanged;

    /// How many dialogs lie over the whole world, which then takes no wheel or pinch.
    int WorldCovers = 0;

    Vec2 Pointer{0}; ///< The mouse, or the first finger.
    bool IsMouseDown = false;
    /// Whether a mouse has been used. Only a mouse hovers over what is shown, and a phone's fingers never do.
    bool HasMouse = false;
    CallbackList<> MouseFound; ///< When a mouse is first used.
    std::vector<Touch> Touches;
    float Wheel = 0; ///< Notches turned in this frame, positive away from the player.

    /// Presses that no widget took, and their releases.
    CallbackList<Vec2> WorldPressed;
    CallbackList<Vec2> WorldReleased;
    CallbackList<const std::string&> KeyPressed; ///< With the key's name, such as "F12".

    bool IsPointerDown() const { return IsMouseDown || !Touches.empty(); }

    /// Adds the finger, or moves it.
    void PlaceTouch(int id, Vec2 position);
    void LiftTouch(int id);
    void EndFrame();
};
