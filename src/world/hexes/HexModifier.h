#pragma once

#include "engine/scene/Component.h"

class ModifiableHex;

/// Gives a hex a role in the game: its city, its improvement slot or its territory marker.
class HexModifier : public Component {
public:
    /// Not yet known in Awake.
    ModifiableHex& Modifiable() const { return *_modifiableHex; }
    void SetModifieble(ModifiableHex& hex) { _modifiableHex = &hex; }

    /// A modifier without a hub joins the one on its own object.
    void Reset();

    virtual void OnSelected() {}
    virtual void OnUnselected() {}
    /// A tap goes to the highest. Nothing below 1 is ever chosen.
    virtual int GetPriority() const = 0;

private:
    ModifiableHex* _modifiableHex = nullptr;
};
