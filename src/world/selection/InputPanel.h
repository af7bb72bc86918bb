#pragma once

#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"

class AdaptiveScreen;

struct InputPanelSettings {
    Vec2 Sensetivity{1};     ///< Higher up the screen than across it, where the tilt shortens the ground.
    float MinTimeForTap = 0; ///< A press shorter than this is a tap.
};
BOOST_DESCRIBE_STRUCT(InputPanelSettings, (), (Sensetivity, MinTimeForTap))

/// Turns the presses that reach the map into taps and drags.
class InputPanel final : public Component {
public:
    CallbackList<> TapDown;
    CallbackList<> TapUp;
    CallbackList<Vec2> TapDownPoint;
    CallbackList<Vec2> TapUpPoint;
    /// How far the view should move in this frame: x to the right and y up the screen, in world units.
    CallbackList<Vec3> DragDirection;
    /// The same in screen points, as x and z.
    CallbackList<Vec3> DragDirectionNoNormilize;

    void OnPointerDown(Vec2 point);
    void OnPointerUp(Vec2 point);

    bool IsDragged() const { return _isDragged; }
    /// A stopped panel takes no input.
    void SetStop(bool isStopped);

private:
    void Awake() override;
    void Update() override;

    Inject<AdaptiveScreen> _adaptiveScreen;

    Vec2 _startDragPoint{0};
    double _downTime = 0;
    bool _isDragged = false;
    bool _isStopped = false;
};
