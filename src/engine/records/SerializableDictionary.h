/*
 * Stores the pairs in one vector. Add, Set, ContainsKey and the index operators all search through
 * Find, while FastAdd skips the search and relies on its caller to keep the keys unique. The
 * references and pointers that are handed out point into the vector, so adding or removing an
 * entry can invalidate them.
 */
#pragma once

#include "engine/records/Enums.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/// A small dictionary that keeps its insertion order. Keys are searched one by one.
template <class Key, class Value>
class SerializableDictionary {
public:
    using Entry = std::pair<Key, Value>;

    SerializableDictionary() = default;
    // Goes through Add, so a repeated key in the list throws.
    SerializableDictionary(std::initializer_list<Entry> entries)
    {
        for (const Entry& entry : entries)
            Add(entry.first, entry.second);
    }

    /// Throws when the key is already present.
    Value& Add(Key key, Value value)
    {
        if (ContainsKey(key))
            throw std::invalid_argument(fmt::format("Parameters alredy contains value with key {0}", KeyText(key)));
        return FastAdd(std::move(key), std::move(value));
    }

    /// For keys that the caller knows to be new.
    Value& FastAdd(Key key, Value value) { return _entries.emplace_back(std::move(key), std::move(value)).second; }

    /// Adds the key, or replaces its value.
    Value& Set(Key key, Value value)
    {
        Value* present = Find(key);
        // A present key keeps its place in the order; a new one goes to the end.
        return present ? *present = std::move(value) : FastAdd(std::move(key), std::move(value));
    }

    /// Throws when the key is missing, for writing as for reading.
    const Value& operator[](const Key& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range(fmt::format("The dictionary has no key {}", KeyText(key)));
    }
    // The cast only undoes the const that as_const added to a dictionary that is not const.
    Value& operator[](const Key& key) { return const_cast<Value&>(std::as_const(*this)[key]); }

    // Gives null when the key is absent, where the index operators throw.
    const Value* Find(const Key& key) const
    {
        for (const Entry& entry : _entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    bool ContainsKey(const Key& key) const { return Find(key) != nullptr; }

    // The key is a copy because erase_if moves entries while it compares, which would change a key
    // referred to inside the dictionary. A missing key changes nothing.
    void RemoveAtKey(Key key)
    {
        std::erase_if(_entries, [&key](const Entry& entry) { return entry.first == key; });
    }

    void Clear() { _entries.clear(); }
    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }

    // An index out of range throws, a negative one included, since it converts to a huge unsigned
    // position.
    const Key& KeyAt(int index) const { return _entries.at(index).first; }
    const Value& ValueAt(int index) const { return _entries.at(index).second; }
    Value& ValueAt(int index) { return _entries.at(index).second; }

    /// A copy, so that the dictionary may change while its keys are walked.
    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        keys.reserve(_entries.size());
        for (const Entry& entry : _entries)
            keys.push_back(entry.first);
        return keys;
    }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const SerializableDictionary&) const = default;

private:
    // Used for exception messages only, so a key type without a text form still compiles.
    static std::string KeyText(const Key& key)
    {
        if constexpr (DescribedEnum<Key>)
            return std::string(EnumName(key));
        else if constexpr (std::is_arithmetic_v<Key> || std::is_same_v<Key, std::string>)
            return fmt::to_string(key);
        else
            return "(an object)";
    }

    std::vector<Entry> _entries;
};
