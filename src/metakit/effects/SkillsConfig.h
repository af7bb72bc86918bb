#pragma once

#include "metakit/DefinitionIndex.h"

#include <boost/describe.hpp>

class JsonView;

struct SkillData {
    std::string id;
    int unlockLevel = 0; ///< For the host; the kit does not read it.
    float cooldown = 0;
    std::vector<std::string> allyEffects;
    std::vector<std::string> enemyEffects;
};
BOOST_DESCRIBE_STRUCT(SkillData, (), (id, unlockLevel, cooldown, allyEffects, enemyEffects))

struct SkillsConfig {
    std::vector<SkillData> data;
    DefinitionIndex dataTable;

    const SkillData* GetData(const std::string& id) const { return dataTable.Find(data, id); }

    /// A repeated id is logged and passed over.
    void ReadFrom(const JsonView& json);
};
BOOST_DESCRIBE_STRUCT(SkillsConfig, (), (data))
