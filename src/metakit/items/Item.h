#pragma once

#include <boost/describe.hpp>

#include <array>
#include <optional>
#include <string>
#include <vector>

/// A stack of anything that a player can own. Requirements and rewards use `amount` and `max` as a range.
struct Item {
    static constexpr std::array<const char*, 0> REQUIRED_FIELDS{};

    std::string type;
    std::string id;
    int amount = 0;
    int max = 0; ///< 0 or less is no limit.

    /// "QUEST_daily".
    std::string TypeIDPair() const { return type + "_" + id; }
    std::string ToString() const;

    /// Both `amount` and `max`; the type and id are the left item's.
    Item operator+(const Item& other) const;
    Item operator-(const Item& other) const;

    bool operator==(const Item&) const = default;
};
BOOST_DESCRIBE_STRUCT(Item, (), (type, id, amount, max))

struct ItemWithPrice {
    static constexpr std::array OPTIONAL_FIELDS{"price"};

    Item item;
    std::optional<Item> price;

    std::string ToString() const { return item.ToString(); }
};
BOOST_DESCRIBE_STRUCT(ItemWithPrice, (), (item, price))

/// An item without a type or an id equals none.
bool TypeUIDEqual(const Item& one, const Item& other);
Item* GetFirstWithTypeUID(std::vector<Item>& list, const Item& other);
