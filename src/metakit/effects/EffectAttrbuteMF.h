#pragma once

#include "metakit/attributes/AttributeModifier.h"
#include "metakit/effects/AEffect.h"

#include <string_view>

/// Applies its modifiers when it begins and their reverts, in the same order, when it ends.
class EffectAttrbuteMF final : public AEffect {
public:
    explicit EffectAttrbuteMF(EffectData data);

    /// Reads "attribute|TYPE|value" or "attribute|TYPE|value|FLAG,FLAG". Anything else gives the empty modifier.
    static AttributeModifier GetMFFromString(std::string_view text);

    void OnAdd(AttributeSet& set) override;
    void OnRemove(AttributeSet& set) override;

private:
    std::vector<AttributeModifier> m_mfs;
};
