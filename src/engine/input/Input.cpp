/*
 * Keeps the fingers on the screen and how far each has moved since the last EndFrame. PlaceTouch
 * adds up the moves and EndFrame clears them, so PinchSpread has to be asked in between.
 */
#include "engine/input/Input.h"

#include "engine/core/EngineStatic.h"

namespace {

EngineStatic<Input> input;

} // namespace

Input& Input::Get()
{
    return *input;
}

void Input::PlaceTouch(int id, Vec2 position)
{
    const auto known = std::find_if(Touches.begin(), Touches.end(), [id](const Touch& one) { return one.Id == id; });
    Touch& touch = known != Touches.end() ? *known : Touches.emplace_back(Touch{id, position});
    // Adds up, since a finger may be reported several times in a frame; a new one starts with no
    // movement.
    touch.Delta += position - touch.Position;
    touch.Position = position;
    Pointer = Touches.front().Position;
}

void Input::LiftTouch(int id)
{
    std::erase_if(Touches, [id](const Touch& touch) { return touch.Id == id; });
}

void Input::EndFrame()
{
    Wheel = 0;
    for (Touch& touch : Touches)
        touch.Delta = Vec2{0};
}

float PinchSpread(const Touch& first, const Touch& second, Vec2 unitsPerPoint)
{
    const float gapBefore = glm::distance(first.Position - first.Delta, second.Position - second.Delta);
    const float gap = glm::distance(first.Position, second.Position);
    // The gap gives only the sign. Fingers that go from 100 to 110 points apart along x, at 0.5
    // units per point, give +5.
    return glm::sign(gap - gapBefore) * glm::length((first.Delta - second.Delta) * unitsPerPoint);
}
