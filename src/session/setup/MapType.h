#pragma once

#include <boost/describe.hpp>

/// The shape of the world. As a choice in the menu, None asks for a random one. Saved as a number.
enum class MapType { None, Pangea, InlandSea, Bay, Tutorial, Archipelago, Continents };
BOOST_DESCRIBE_ENUM(MapType, None, Pangea, InlandSea, Bay, Tutorial, Archipelago, Continents)
