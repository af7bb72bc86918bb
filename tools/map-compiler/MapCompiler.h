#pragma once

#include "engine/navigation/NavigationGraph.h"
#include "world/map/MapData.h"

#include <stdexcept>
#include <string>
#include <string_view>

/// A drawing that cannot be compiled. The text names the file and the line.
class MapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CompiledMap {
    MapData Map;
    GraphData Graph;                                        ///< One node per hex, in the same order.
    SerializableDictionary<std::string, std::string> Marks; ///< The ID of the hex that carries each ":mark".
};

/// Turns a drawing (see docs/maps.md) into the records that the game loads. Throws MapError.
CompiledMap CompileMap(std::string_view drawing, std::string_view fileName = "map");

/// The ID of the hex at that place in a drawing, counted from zero.
std::string HexIdAt(int column, int row);
