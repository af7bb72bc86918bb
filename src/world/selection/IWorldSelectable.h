#pragma once

class IWorldSelectable;
class WorldSelection;

/// The object layers that taps are cast against.
inline constexpr int HEX_LAYER = 6;
inline constexpr int UNIT_LAYER = 7;
inline constexpr int MOUNTAIN_LAYER = 10;

/// Whoever keeps the selection.
class IWorldSelectOwner {
public:
    virtual ~IWorldSelectOwner() = default;

    virtual void Unselect() = 0;
    virtual void Select(IWorldSelectable& selectable) = 0;
};

/// Something that the player can tap: a component on the same object as a Collider.
class IWorldSelectable {
public:
    virtual ~IWorldSelectable() = default;

    virtual void OnSelected(IWorldSelectOwner& owner, WorldSelection& selection) = 0;
    virtual void OnUnselected(IWorldSelectOwner& owner) = 0;
    /// Something was tapped while this was selected. True asks the owner to go on and select it.
    virtual bool OnSecondSelectableSelected(IWorldSelectable& other, IWorldSelectOwner& owner,
                                            WorldSelection& selection) = 0;
};
