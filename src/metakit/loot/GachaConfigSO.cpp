/*
 * Loads boxes and multi boxes; boxes are found through an index, multi boxes by a linear search.
 */
#include "metakit/loot/GachaConfigSO.h"

#include "engine/core/Log.h"
#include "engine/records/Records.h"

const GachaMultiBox* GachaConfigSO::GetMultiBox(const std::string& boxId) const
{
    const auto found = std::ranges::find(multiBoxes, boxId, &GachaMultiBox::id);
    // The check keeps an empty id from matching a multi box that has none.
    return !boxId.empty() && found != multiBoxes.end() ? &*found : nullptr;
}

void GachaConfigSO::ReadFrom(const JsonView& json)
{
    records::ReadRecord(json, *this);
    if (boxes.empty())
        Log::Error("GACHA boxes config is empty!");
    dataTable = {};
    for (size_t i = 0; i < boxes.size(); ++i) {
        if (!dataTable.Add(boxes[i].id, i))
            Log::Error("Unable to adddd box data! {}", boxes[i].id);
    }
}
