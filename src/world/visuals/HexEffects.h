#pragma once

#include "engine/records/SerializableDictionary.h"
#include "engine/scene/Component.h"
#include "world/visuals/HexEffectType.h"

class HexCreator;
class HexEffect;

/// Switches a hex's effects. Each is made when it is first shown.
class HexEffects final : public Component {
public:
    explicit HexEffects(HexCreator& hex) : _hex(hex) {}

    /// Throws for a type that the hex template lacks.
    void SetEffectState(HexEffectType type, bool isOn);
    bool IsEffectOn(HexEffectType type) const;

private:
    HexCreator& _hex;
    SerializableDictionary<HexEffectType, HexEffect*> _hexEffects;
};
