#pragma once

#include "world/hexes/HexModifier.h"

class CityModifier;
class Fraction;
class MiracleController;

/// Says whose territory a hex is.
class FractionHexModifier final : public HexModifier {
public:
    Fraction* Owner() const { return _owner; }
    CityModifier* City() const { return _city; }
    void SetOwner(Fraction* civilization, CityModifier* city);

    /// Passes a wonder on this hex to the hex's owner, if that has really changed.
    void UpdateOwnerDeleyed();

    int GetPriority() const override { return 1; }

private:
    Inject<MiracleController> _miracleController;

    Fraction* _owner = nullptr;
    Fraction* _pastOwner = nullptr;
    Handle<CityModifier> _city;
};
