#pragma once

#include <boost/describe.hpp>

#include <array>

/// The shape of the world. As a choice in the menu, None asks for a random one. Saved as a number.
enum class MapType { None, Pangea, InlandSea, Bay, Tutorial, Archipelago, Continents };
BOOST_DESCRIBE_ENUM(MapType, None, Pangea, InlandSea, Bay, Tutorial, Archipelago, Continents)

/// What None is drawn from: the types that can be played without ships.
inline constexpr std::array RANDOM_MAP_TYPES{MapType::Bay, MapType::InlandSea, MapType::Pangea};
