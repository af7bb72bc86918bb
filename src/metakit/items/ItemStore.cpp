/*
 * Keeps stacks in a two-level table, type first and then id, and reports changes in amounts
 * through e_onItemChange. The Add and Remove overloads end in one method each, which changes the
 * stack before raising the event. Moving between stores is a removal followed by an addition, so
 * both stores raise their own events.
 */
#include "metakit/items/ItemStore.h"

#include "metakit/items/Amounts.h"

#include <algorithm>

namespace {

// The item is taken by value, because the removal may erase the stack that it was copied from. The
// destination is touched only after the source has given the full amount.
bool Move(ItemStore& source, ItemStore& destination, Item moved)
{
    if (!source.Remove(moved, true))
        return false;
    destination.Add(std::move(moved));
    return true;
}

} // namespace

void ItemStore::Add(Item item, bool clampMax)
{
    if (!Data)
        Data.emplace();
    Stacks& stacks = Data->ContainsKey(item.type) ? (*Data)[item.type] : Data->Add(item.type, {});
    // Asked before the insertion, after which the id would always be found.
    const bool isNew = !stacks.ContainsKey(item.id);
    Item& stored = isNew ? stacks.Add(item.id, item) : stacks[item.id];
    if (!isNew)
        stored.amount = SaturatedSum(stored.amount, item.amount);
    // With a limit of 10, adding 5 to 8 leaves 10. A stack that was already over its limit is cut
    // down too.
    if (clampMax && stored.max > 0)
        stored.amount = std::min(stored.amount, stored.max);

    // Listeners get a copy, because one of them may change the store.
    e_onItemChange.Raise(Item(stored), isNew ? stored.amount : item.amount, isNew);
}

void ItemStore::Add(std::vector<Item> items, bool clampMax)
{
    for (Item& item : items)
        Add(std::move(item), clampMax);
}

bool ItemStore::Remove(const std::string& type, const std::string& id, int amount, bool removeIfZero)
{
    if (!Has(type, id, amount))
        return false;
    // Has has just found this stack, so the pointer is not null.
    Item& stored = *Get(type, id);
    stored.amount = SaturatedDifference(stored.amount, amount);

    // The copy outlives whatever a listener does to the store, and still names the stack for
    // DropIfSpent.
    const Item left = stored;
    e_onItemChange.Raise(left, SaturatedDifference(0, amount), false);
    if (removeIfZero)
        DropIfSpent(left);
    return true;
}

bool ItemStore::Remove(const Item& item, bool removeIfZero)
{
    return Remove(item.type, item.id, item.amount, removeIfZero);
}

bool ItemStore::Remove(std::vector<Item> items, bool removeIfZero)
{
    return std::ranges::all_of(items, [&](const Item& item) { return Remove(item, removeIfZero); });
}

const ItemStore::Stacks* ItemStore::Get(const std::string& type) const
{
    return Data && !type.empty() ? Data->Find(type) : nullptr;
}

const Item* ItemStore::Get(const std::string& type, const std::string& id) const
{
    const Stacks* stacks = Get(type);
    return stacks && !id.empty() ? stacks->Find(id) : nullptr;
}

Item* ItemStore::Get(const std::string& type, const std::string& id)
{
    // The cast is sound because this store is not const. Without as_const the call would pick this
    // same overload and never end.
    return const_cast<Item*>(std::as_const(*this).Get(type, id));
}

std::vector<Item> ItemStore::Items(const std::string& type) const
{
    std::vector<Item> items;
    if (!Data)
        return items;
    for (const auto& [storedType, stacks] : *Data) {
        if (!type.empty() && storedType != type)
            continue;
        for (const auto& [id, item] : stacks)
            items.push_back(item);
    }
    return items;
}

int ItemStore::ItemsAmount(const std::string& type) const
{
    // Summed as a double, so two stacks of 2000000000 do not overflow on the way; the total is
    // then held to int's range.
    double total = 0;
    for (const Item& item : Items(type))
        total += item.amount;
    return TruncateToInt(total);
}

int ItemStore::CapacityForTheItem(const std::string& type, const std::string& id) const
{
    if (type.empty() || id.empty() || !Data)
        return -1;
    const Item* stored = Get(type, id);
    // 7 of 10 leaves 3, while an overfull stack or one that is not held gives 0.
    return stored ? std::max(SaturatedDifference(stored->max, stored->amount), 0) : 0;
}

bool ItemStore::Has(const std::string& type, const std::string& id, int amount) const
{
    const Item* stored = Get(type, id);
    return stored && stored->amount >= amount;
}

void ItemStore::Clear()
{
    if (Data)
        Data->Clear();
}

void ItemStore::DropIfSpent(const Item& item)
{
    // Looked up afresh, because a listener may have refilled or removed the stack since the event.
    const Item* stored = Get(item.type, item.id);
    if (!stored || stored->amount > 0)
        return;
    Stacks& stacks = (*Data)[item.type];
    stacks.RemoveAtKey(item.id);
    if (stacks.IsEmpty())
        Data->RemoveAtKey(item.type);
}

bool ItemStoreStatics::MoveItemTo(ItemStore& source, ItemStore& destination, const Item& item)
{
    const Item* held = source.Get(item.type, item.id);
    return held && Move(source, destination, *held);
}

bool ItemStoreStatics::MoveItemTo(ItemStore& source, int dstAvailableCapacity, ItemStore& destination, const Item& item)
{
    const Item* held = source.Get(item.type, item.id);
    if (dstAvailableCapacity <= 0 || !held || held->amount == 0)
        return false;
    // The copy keeps the source's limit, which a new stack in the destination takes over. If 5 are
    // asked for, 3 are held and 4 fit, 3 move.
    Item moved = *held;
    moved.amount = std::min({item.amount, held->amount, dstAvailableCapacity});
    return Move(source, destination, std::move(moved));
}
