#pragma once

#include <map>
#include <string>
#include <vector>

/// Finds the definitions in a settings asset's list by their ids. It holds places, so the asset can be copied.
class DefinitionIndex {
public:
    /// False for an id that is taken; the first one keeps it.
    bool Add(const std::string& id, size_t place) { return _places.emplace(id, place).second; }

    template <class T>
    const T* Find(const std::vector<T>& list, const std::string& id) const
    {
        const auto entry = _places.find(id);
        return entry != _places.end() ? &list.at(entry->second) : nullptr;
    }

private:
    std::map<std::string, size_t> _places;
};
