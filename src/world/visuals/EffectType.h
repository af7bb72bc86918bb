/*
 * Names the effects that EffectsManager looks up in its settings.
 */
#pragma once

#include <boost/describe.hpp>

enum class EffectType { Build, Damage };
BOOST_DESCRIBE_ENUM(EffectType, Build, Damage)
