#include "world/hexes/FractionHexModifier.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/wonders/MiracleController.h"
#include "session/setup/SessionInstall.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/ModifiableHex.h"

namespace {

/// A city that redraws its territory first gives every hex up; a wonder must not change hands over that.
constexpr float OWNER_UPDATE_DELAY = 0.1F;

} // namespace

void FractionHexModifier::SetOwner(Fraction* civilization, CityModifier* city)
{
    _owner = civilization;
    _city = city;
    Invoke(OWNER_UPDATE_DELAY, [this] { UpdateOwnerDeleyed(); });
}

void FractionHexModifier::UpdateOwnerDeleyed()
{
    if (_owner == _pastOwner)
        return;
    const HexCreator& hex = Modifiable().HexCreator();
    if (SessionInstall::SessionIsInitialized() && hex.HasWonder())
        _miracleController->UpdateMiracleOwner(hex.BuildingType());
    _pastOwner = _owner;
}
