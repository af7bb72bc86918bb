/*
 * Declares the component that makes a hex selectable and leads from a tapped object back to its
 * hex.
 */
#pragma once

#include "engine/scene/Component.h"
#include "world/selection/IWorldSelectable.h"

class HexDestination;
class ModifiableHex;

/// Answers taps on a hex.
class HexSelectable final : public Component, public IWorldSelectable {
public:
    // The hex is held by reference and must outlive this component.
    explicit HexSelectable(::ModifiableHex& hex) : _hex(hex) {}

    ::ModifiableHex& ModifiableHex() const { return _hex; }
    ::HexDestination& HexDestination() const;

    void OnSelected(IWorldSelectOwner& owner, WorldSelection& selection) override;
    void OnUnselected(IWorldSelectOwner& owner) override;
    bool OnSecondSelectableSelected(IWorldSelectable& other, IWorldSelectOwner& owner,
                                    WorldSelection& selection) override;

private:
    void Awake() override;

    ::ModifiableHex& _hex;
};
