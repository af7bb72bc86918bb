/*
 * Joins a modifier to the hub on its own object, at most once.
 */
#include "world/hexes/HexModifier.h"

#include "world/hexes/ModifiableHex.h"

void HexModifier::Reset()
{
    if (_modifiableHex)
        return;
    _modifiableHex = Object().Get<ModifiableHex>();
    if (_modifiableHex)
        _modifiableHex->AddModifier(*this);
}
