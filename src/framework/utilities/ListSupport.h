#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <vector>

class ListSupport {
public:
    /// Shuffles in place by moving the first element to a random place, once for each element.
    template <class T>
    static std::vector<T>& RandomizeList(std::vector<T>& list)
    {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i)
            std::rotate(list.begin(), list.begin() + 1, list.begin() + 1 + Random::Shuffles().Range(0, count));
        return list;
    }
};

template <class List, class Value>
bool Contains(const List& list, const Value& value)
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}
