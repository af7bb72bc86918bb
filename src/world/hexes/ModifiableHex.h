#pragma once

#include "engine/scene/Component.h"

#include <typeinfo>
#include <vector>

class CityModifier;
class FractionHexModifier;
class HexBounce;
class HexCreator;
class HexDestination;
class HexModifier;
class HexNeighbor;
class HexSelectable;
class ImprovmentModifier;

/// The hub of one hex. It knows all of the hex's parts, and hands a tap to the modifier of highest priority.
class ModifiableHex final : public Component {
public:
    /// The hex template: a hub with all its parts, still without terrain.
    static ModifiableHex& Create(SceneObject& parent, std::string name);

    ::HexDestination& HexDestination() const { return *_hexDestination; }
    ::HexNeighbor& HexNeighbor() const { return *_hexNeighbor; }
    ::HexCreator& HexCreator() const { return *_hexCreator; }
    ::HexSelectable& HexSelectable() const { return *_hexSelectable; }
    ::HexBounce& HexBounce() const { return *_hexBounce; }
    ::ImprovmentModifier& ImprovmentModifier() const { return *_improvmentModifier; }
    ::FractionHexModifier& FractionHexModifier() const { return *_cultureHexModifier; }

    /// The city that was last added here, for as long as it lives.
    CityModifier* City() const { return _city; }
    bool IsCity() const { return _isCity; }

    CityModifier* AttachedCity() const;
    bool CityAttached() const { return AttachedCity() != nullptr; }

    const std::vector<Handle<HexModifier>>& Modifiers() const { return _modifiers; }
    void AddModifier(HexModifier& modifier);
    void RemoveModifier(HexModifier& modifier);
    /// The first modifier of exactly that class.
    HexModifier* GetModifier(const std::type_info& type) const;

    void OnSelected();
    void OnUnselected();

private:
    ::HexDestination* _hexDestination = nullptr;
    ::HexNeighbor* _hexNeighbor = nullptr;
    ::HexCreator* _hexCreator = nullptr;
    ::HexSelectable* _hexSelectable = nullptr;
    ::HexBounce* _hexBounce = nullptr;
    ::ImprovmentModifier* _improvmentModifier = nullptr;
    ::FractionHexModifier* _cultureHexModifier = nullptr;

    std::vector<Handle<HexModifier>> _modifiers;
    Handle<CityModifier> _city;
    bool _isCity = false;
};
