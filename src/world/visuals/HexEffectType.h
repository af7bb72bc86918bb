#pragma once

#include <boost/describe.hpp>

/// What a status or a disaster leaves on a hex.
enum class HexEffectType { Plague, Fire, Volcano, PuddleVolcano, Tornado, Water };
BOOST_DESCRIBE_ENUM(HexEffectType, Plague, Fire, Volcano, PuddleVolcano, Tornado, Water)
