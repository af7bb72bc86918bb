#pragma once

#include "metakit/DefinitionIndex.h"
#include "metakit/items/Item.h"

class JsonView;

/// A price list.
struct ItemsSO {
    static constexpr std::array OPTIONAL_FIELDS{"OverrideItemsType"};

    std::vector<ItemWithPrice> WithCost;
    std::string OverrideItemsType; ///< When set, the type of every item.
    DefinitionIndex Table;

    const ItemWithPrice* Get(const std::string& uid) const { return uid.empty() ? nullptr : Table.Find(WithCost, uid); }

    /// Of two entries with one id the first counts.
    void ReadFrom(const JsonView& json);
};
BOOST_DESCRIBE_STRUCT(ItemsSO, (), (WithCost, OverrideItemsType))
