#pragma once

#include "metakit/DefinitionIndex.h"
#include "metakit/items/Item.h"

class JsonView;

struct GachaItem {
    Item item; ///< It comes in an amount from `amount` to `max`, both possible.
    int weight = 0;
};
BOOST_DESCRIBE_STRUCT(GachaItem, (), (item, weight))

struct BoxData {
    std::string id;
    std::vector<GachaItem> rewards;
};
BOOST_DESCRIBE_STRUCT(BoxData, (), (id, rewards))

struct GachaMultiBox {
    std::string id;
    std::vector<Item> boxes; ///< Each names a box, to be opened from `amount` to `max` - 1 times.
};
BOOST_DESCRIBE_STRUCT(GachaMultiBox, (), (id, boxes))

struct GachaConfigSO {
    std::vector<GachaMultiBox> multiBoxes;
    std::vector<BoxData> boxes;
    DefinitionIndex dataTable;

    const BoxData* Get(const std::string& boxId) const { return dataTable.Find(boxes, boxId); }
    const GachaMultiBox* GetMultiBox(const std::string& boxId) const;

    /// A repeated id is logged and passed over.
    void ReadFrom(const JsonView& json);
};
BOOST_DESCRIBE_STRUCT(GachaConfigSO, (), (multiBoxes, boxes))
