#pragma once

#include <string>

/// Hands out the identifiers of hexes, units and side notices.
class IDManager {
public:
    static void Clear();

    /// Reserves an identifier that a map brought with it.
    static void AddID(const std::string& id);

    static std::string GetUniqueInstanceID();
    static std::string GetRandomStr(int length);
};
