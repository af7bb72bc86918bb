/*
 * Assembles a hex from its parts and passes selection on to its modifiers. Create puts the parts
 * on one object, and they reach each other through the hub. Modifiers come and go through
 * AddModifier and RemoveModifier, which also keep the city flag. Selecting calls a single
 * modifier, unselecting calls every living one.
 */
#include "world/hexes/ModifiableHex.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/selection/HexSelectable.h"
#include "world/visuals/HexBounce.h"

ModifiableHex& ModifiableHex::Create(SceneObject& parent, std::string name)
{
    SceneObject& object = parent.CreateChild(std::move(name));
    auto& hub = object.Add<ModifiableHex>();
    hub._hexCreator = &object.Add<::HexCreator>(hub);
    hub._hexDestination = &object.Add<::HexDestination>(hub);
    hub._hexNeighbor = &object.Add<::HexNeighbor>(hub);
    hub._hexSelectable = &object.Add<::HexSelectable>(hub);
    // The bounce takes the neighbour part by reference, so that part has to exist by now.
    hub._hexBounce = &object.Add<::HexBounce>(*hub._hexNeighbor);
    hub._improvmentModifier = &object.Add<::ImprovmentModifier>();
    // Reset finds the hub on this same object and enters the modifier in its list.
    hub._improvmentModifier->Reset();
    hub._cultureHexModifier = &object.Add<::FractionHexModifier>();
    hub._cultureHexModifier->Reset();
    return hub;
}

CityModifier* ModifiableHex::AttachedCity() const
{
    // The cast holds because GetModifier compares the exact class.
    return static_cast<CityModifier*>(GetModifier(typeid(CityModifier)));
}

void ModifiableHex::AddModifier(HexModifier& modifier)
{
    // A modifier that is already listed is not added twice.
    if (std::ranges::count(_modifiers, &modifier, &Handle<HexModifier>::Get) > 0)
        return;
    _modifiers.emplace_back(&modifier);
    if (auto* city = dynamic_cast<CityModifier*>(&modifier)) {
        _isCity = true;
        _city = city;
    }
}

void ModifiableHex::RemoveModifier(HexModifier& modifier)
{
    // Only a city that was listed clears the flag; _city itself stays as it was.
    const bool wasListed = std::erase_if(_modifiers, [&](HexModifier* listed) { return listed == &modifier; }) > 0;
    if (wasListed && dynamic_cast<CityModifier*>(&modifier))
        _isCity = false;
}

HexModifier* ModifiableHex::GetModifier(const std::type_info& type) const
{
    for (HexModifier* modifier : _modifiers) {
        // The handle is tested before typeid, which would throw on a null one. A class derived
        // from the wanted one does not match.
        if (modifier && typeid(*modifier) == type)
            return modifier;
    }
    return nullptr;
}

void ModifiableHex::OnSelected()
{
    HexModifier* chosen = nullptr;
    for (HexModifier* modifier : _modifiers) {
        // The comparison is strict and starts at 0: of priorities 0, 2 and 2 the first 2 wins.
        if (modifier && modifier->GetPriority() > (chosen ? chosen->GetPriority() : 0))
            chosen = modifier;
    }
    if (chosen)
        chosen->OnSelected();
}

void ModifiableHex::OnUnselected()
{
    // The modifier chosen by OnSelected is not remembered, so all are told.
    for (HexModifier* modifier : _modifiers) {
        if (modifier)
            modifier->OnUnselected();
    }
}
