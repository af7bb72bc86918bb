/*
 * Names the reasons for a rewarded ad and describes them to Boost, which makes the names available
 * at run time.
 */
#pragma once

#include <boost/describe.hpp>

/// What a rewarded ad pays for. A member's name is the ad's placement.
enum class AdRewardType {
    // The spelling is part of the placement, so renaming a member changes it.
    city_double_income,
    anarchy,
    free_improvment,
    free_tech,
    free_unit,
    tax_collection,
    rebellion,
    map_open,
    resource_gift,
    resource_gift_ruins,
    betrayal,
    unit_die,
    unit_damage,
    maintenance,
    great_ruler,
    starvation,
    fire,
    eruption,
    tornado,
    tsunami,
    great_commander,
    great_Scientist,
    plague,
};
// A member left out of this list still compiles, but Boost finds no name for it.
BOOST_DESCRIBE_ENUM(AdRewardType, city_double_income, anarchy, free_improvment, free_tech, free_unit, tax_collection,
                    rebellion, map_open, resource_gift, resource_gift_ruins, betrayal, unit_die, unit_damage,
                    maintenance, great_ruler, starvation, fire, eruption, tornado, tsunami, great_commander,
                    great_Scientist, plague)
