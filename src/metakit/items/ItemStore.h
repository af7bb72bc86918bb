#pragma once

#include "engine/core/CallbackList.h"
#include "engine/records/SerializableDictionary.h"
#include "metakit/items/Item.h"

/// Stacks of items by type and id. A pointer into the store is good until the store changes.
class ItemStore final : public Mortal {
public:
    using Stacks = SerializableDictionary<std::string, Item>;
    using StacksByType = SerializableDictionary<std::string, Stacks>;

    ItemStore() = default;

    /// Absent until the first add. It is a record: a host keeps the store by saving and restoring it.
    std::optional<StacksByType> Data;

    /// The stack as it is now, the change in its amount, and whether it is new.
    CallbackList<const Item&, int, bool> e_onItemChange;

    /// A stack keeps the limit that it began with. Only `clampMax` enforces it.
    void Add(Item item, bool clampMax = false);
    void Add(std::vector<Item> items, bool clampMax = false);

    /// All of the amount or, returning false, none of it.
    bool Remove(const std::string& type, const std::string& id, int amount, bool removeIfZero);
    bool Remove(const Item& item, bool removeIfZero);

    /// Stops at the first refusal; what was removed before it stays removed.
    bool Remove(std::vector<Item> items, bool removeIfZero);

    const Stacks* Get(const std::string& type) const;
    const Item* Get(const std::string& type, const std::string& id) const;
    Item* Get(const std::string& type, const std::string& id);

    /// Copies of the stacks of a type, or of all for an empty one.
    std::vector<Item> Items(const std::string& type = {}) const;
    int ItemsAmount(const std::string& type = {}) const;

    /// The room left in a stack; -1 for an empty type or id and before the first add.
    int CapacityForTheItem(const std::string& type, const std::string& id) const;

    bool Has(const std::string& type, const std::string& id, int amount) const;
    bool Has(const Item& item) const { return Has(item.type, item.id, item.amount); }
    bool Empty() const { return ItemsAmount() == 0; }

    /// Tells nobody.
    void Clear();

private:
    void DropIfSpent(const Item& item);
};

class ItemStoreStatics {
public:
    /// Moves the whole stack of the item's type and id.
    static bool MoveItemTo(ItemStore& source, ItemStore& destination, const Item& item);

    /// Moves no more than the item's amount, the source's stack and the stated capacity.
    static bool MoveItemTo(ItemStore& source, int dstAvailableCapacity, ItemStore& destination, const Item& item);
};
