/*
 * Formats, combines and matches stacks; sums and differences stop at the ends of int's range
 * instead of overflowing.
 */
#include "metakit/items/Item.h"

#include "metakit/items/Amounts.h"

#include <fmt/format.h>

#include <algorithm>

std::string Item::ToString() const
{
    return fmt::format("Item: {0}/{1} [{2}/{3}]", type, id, amount, max);
}

// Limits add up like amounts: 10 of 50 and 5 of 20 give 15 of 70.
Item Item::operator+(const Item& other) const
{
    return {type, id, SaturatedSum(amount, other.amount), SaturatedSum(max, other.max)};
}

Item Item::operator-(const Item& other) const
{
    return {type, id, SaturatedDifference(amount, other.amount), SaturatedDifference(max, other.max)};
}

bool TypeUIDEqual(const Item& one, const Item& other)
{
    return !one.type.empty() && !one.id.empty() && one.type == other.type && one.id == other.id;
}

// The pointer leads into the list and is lost when the list reallocates.
Item* GetFirstWithTypeUID(std::vector<Item>& list, const Item& other)
{
    const auto found = std::ranges::find_if(list, [&other](const Item& item) { return TypeUIDEqual(item, other); });
    return found != list.end() ? &*found : nullptr;
}
