#pragma once

#include "metakit/DefinitionIndex.h"

#include <boost/describe.hpp>

class JsonView;

struct EffectData {
    /// Only the first two make effects.
    enum class EType { ATTRIBUTE_MODIFIER, SPAWN_OBJECT, PLACEHOLDER, PLACEHODLER_2, PLACEHOLDER_3, PLACEHOLDER_4 };
    BOOST_DESCRIBE_NESTED_ENUM(EType, ATTRIBUTE_MODIFIER, SPAWN_OBJECT, PLACEHOLDER, PLACEHODLER_2, PLACEHOLDER_3,
                               PLACEHOLDER_4)

    std::string id;
    EType type = EType::ATTRIBUTE_MODIFIER;
    float duration = 0;               ///< Without one, the effect is applied once and stays.
    std::vector<std::string> payload; ///< Modifier texts, or the addresses of templates.
};
BOOST_DESCRIBE_STRUCT(EffectData, (), (id, type, duration, payload))

struct EffectsConfig {
    std::vector<EffectData> allEffects;
    DefinitionIndex dataTable;

    const EffectData* Get(const std::string& id) const { return dataTable.Find(allEffects, id); }

    /// A repeated id is an error that ends the indexing.
    void ReadFrom(const JsonView& json);
};
BOOST_DESCRIBE_STRUCT(EffectsConfig, (), (allEffects))
