#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/records/SerializableDictionary.h"
#include "engine/scene/Component.h"
#include "world/visuals/HexEffectType.h"

class HexCreator;

/// An effect on a hex that stays until it is switched off.
class HexEffect : public Component {
public:
    virtual void SwitchOn() { Object().SetActive(true); }
    virtual void SwitchOff() { Object().SetActive(false); }
};

/// The template of one kind of hex effect.
struct HexEffectSettings {
    ModelName Model;

    virtual ~HexEffectSettings() = default;
    static AssetKinds<HexEffectSettings> Kinds();

    virtual HexEffect& AddTo(SceneObject& object, HexCreator& hex) const;
};
BOOST_DESCRIBE_STRUCT(HexEffectSettings, (), (Model))

struct HexEffectsSettings {
    SerializableDictionary<HexEffectType, const HexEffectSettings*> Effects;
};
BOOST_DESCRIBE_STRUCT(HexEffectsSettings, (), (Effects))
