#pragma once

#include <boost/describe.hpp>

/// How a computer player behaves. As a choice in the menu, None asks for a random difficulty. Saved as a number.
enum class AIType { Light, Mid, Hard, None, Passive };
BOOST_DESCRIBE_ENUM(AIType, Light, Mid, Hard, None, Passive)
