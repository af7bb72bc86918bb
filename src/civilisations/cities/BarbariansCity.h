#pragma once

#include "engine/scene/Component.h"

class CityModifier;
class NoticesPort;
class Unit;
struct GlobalSOContainer;

/// Makes a city a camp: whoever walks in loots it and razes it.
class BarbariansCity final : public Component {
public:
    void Initialize(CityModifier& city);
    void OnUnitEnter(Unit& unit);

private:
    Handle<CityModifier> _city;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<NoticesPort> _notices;
};
