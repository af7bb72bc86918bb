/*
 * Looks up the template for an effect type, builds the effect on a child object the first time it
 * is switched on, and reuses that child from then on.
 */
#include "world/visuals/HexEffects.h"

#include "world/hexes/HexCreator.h"
#include "world/visuals/HexEffect.h"

namespace {

const Tuning<HexEffectsSettings> SETTINGS("scene/HexEffects");

} // namespace

void HexEffects::SetEffectState(HexEffectType type, bool isOn)
{
    const HexEffectSettings& settings = *SETTINGS->Effects[type];
    if (!isOn) {
        if (IsEffectOn(type))
            _hexEffects[type]->SwitchOff();
        return;
    }

    if (!_hexEffects.ContainsKey(type)) {
        SceneObject& object = _hex.Surface().CreateChild(std::string(EnumName(type)));
        // TemporaryHexEffect::SwitchOn returns at once for an active object, so a child left
        // active would skip its entrance and its subscription.
        object.SetActive(false);
        _hexEffects.FastAdd(type, &settings.AddTo(object, _hex));
    }
    _hexEffects[type]->SwitchOn();
}

bool HexEffects::IsEffectOn(HexEffectType type) const
{
    return _hexEffects.ContainsKey(type) && _hexEffects[type]->Object().IsActive();
}
