/*
 * Lists the effect templates that can be loaded by name and builds the plain effect, which is a
 * model and a component that only shows or hides it.
 */
#include "world/visuals/HexEffect.h"

#include "engine/drawing/Model.h"
#include "world/visuals/TemporaryHexEffect.h"
#include "world/visuals/TornadoHexEffect.h"

AssetKinds<HexEffectSettings> HexEffectSettings::Kinds()
{
    using Kind = AssetKind<HexEffectSettings>;
    return {Kind::Of<HexEffectSettings>("HexEffect"), Kind::Of<TemporaryHexEffectSettings>("TemporaryHexEffect"),
            Kind::Of<TornadoHexEffectSettings>("TornadoHexEffect")};
}

HexEffect& HexEffectSettings::AddTo(SceneObject& object, HexCreator&) const
{
    object.Add<::Model>(Model);
    return object.Add<HexEffect>();
}
