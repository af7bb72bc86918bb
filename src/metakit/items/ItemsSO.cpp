/*
 * Loads a price list, puts the override type, if there is one, on its items and indexes the
 * entries by item id.
 */
#include "metakit/items/ItemsSO.h"

#include "engine/core/Log.h"
#include "engine/records/Records.h"

void ItemsSO::ReadFrom(const JsonView& json)
{
    records::ReadRecord(json, *this);
    if (WithCost.empty())
        Log::Error("Empty item list!");
    Table = {};
    for (size_t i = 0; i < WithCost.size(); ++i) {
        if (!OverrideItemsType.empty())
            WithCost[i].item.type = OverrideItemsType;
        Table.Add(WithCost[i].item.id, i);
    }
}
