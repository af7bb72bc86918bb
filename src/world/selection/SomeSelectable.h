/*
 * Raises SelectActions each time the object is selected, so subscribers decide what the button
 * does. Unselecting has no effect, and a second selectable is always answered with true.
 */
#pragma once

#include "engine/core/CallbackList.h"
#include "engine/scene/Component.h"
#include "world/selection/IWorldSelectable.h"

/// Makes any object with a collider into a button.
class SomeSelectable final : public Component, public IWorldSelectable {
public:
    CallbackList<> SelectActions;

    void OnSelected(IWorldSelectOwner&, WorldSelection&) override { SelectActions.Raise(); }
    void OnUnselected(IWorldSelectOwner&) override {}
    bool OnSecondSelectableSelected(IWorldSelectable&, IWorldSelectOwner&, WorldSelection&) override { return true; }
};
