/*
 * Loads the effect definitions and rebuilds the id index behind Get, which holds positions in
 * allEffects and so must follow each read.
 */
#include "metakit/effects/EffectsConfig.h"

#include "engine/core/Log.h"
#include "engine/records/Records.h"

void EffectsConfig::ReadFrom(const JsonView& json)
{
    records::ReadRecord(json, *this);
    dataTable = {};
    for (size_t i = 0; i < allEffects.size(); ++i) {
        if (!dataTable.Add(allEffects[i].id, i)) {
            Log::Error("{}: the effect {} is repeated", json.Place(), allEffects[i].id);
            return;
        }
    }
}
