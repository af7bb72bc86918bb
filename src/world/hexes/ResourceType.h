/*
 * Lists the resources a hex can carry; a new one belongs in both lists.
 */
#pragma once

#include <boost/describe.hpp>

enum class ResourceType { None, ForestPlain, ForestSnow, ForestDesert, Sheeps, Cows, Stone, Wheat, Fish };
BOOST_DESCRIBE_ENUM(ResourceType, None, ForestPlain, ForestSnow, ForestDesert, Sheeps, Cows, Stone, Wheat, Fish)
