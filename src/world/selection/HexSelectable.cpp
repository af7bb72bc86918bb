/*
 * Gives a hex its collider and passes selection on to the hex itself. It also decides what a tap
 * means while this hex is selected.
 */
#include "world/selection/HexSelectable.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Collider.h"
#include "services/sound/SoundManager.h"
#include "world/hexes/ModifiableHex.h"
#include "world/selection/WorldSelection.h"

namespace {

struct HexSelectableSettings {
    Vec3 ColliderCentre{0};
    Vec3 ColliderSize{0};
};
BOOST_DESCRIBE_STRUCT(HexSelectableSettings, (), (ColliderCentre, ColliderSize))

const Tuning<HexSelectableSettings> SETTINGS("scene/HexSelectable");

} // namespace

void HexSelectable::Awake()
{
    Object().Add<Collider>(Collider::Shape::HexPrism, SETTINGS->ColliderCentre, SETTINGS->ColliderSize);
}

HexDestination& HexSelectable::HexDestination() const
{
    return _hex.HexDestination();
}

void HexSelectable::OnSelected(IWorldSelectOwner&, WorldSelection& selection)
{
    SoundManager::PlaySound(SoundType::HexClick);
    selection.Set(Object());
    _hex.OnSelected();
}

void HexSelectable::OnUnselected(IWorldSelectOwner&)
{
    _hex.OnUnselected();
}

// A second tap on the same hex only clears the selection; a tap on something else moves it there.
// The result is false either way, because the selecting is done here and the owner must not repeat
// it.
bool HexSelectable::OnSecondSelectableSelected(IWorldSelectable& other, IWorldSelectOwner& owner, WorldSelection&)
{
    owner.Unselect();
    if (&other != this)
        owner.Select(other);
    return false;
}
