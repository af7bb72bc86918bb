/*
 * Loads the skills and rebuilds their id index; a skill without an id stays in the list but is not
 * indexed.
 */
#include "metakit/effects/SkillsConfig.h"

#include "engine/core/Log.h"
#include "engine/records/Records.h"

void SkillsConfig::ReadFrom(const JsonView& json)
{
    records::ReadRecord(json, *this);
    dataTable = {};
    for (size_t i = 0; i < data.size(); ++i) {
        if (!data[i].id.empty() && !dataTable.Add(data[i].id, i))
            Log::Error("Duplicates consumable info in config! {}", data[i].id);
    }
}
