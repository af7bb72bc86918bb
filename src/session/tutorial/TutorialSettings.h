/*
 * Carries the switch that makes TutorialSession report the tutorial as neither due nor played.
 */
#pragma once

#include <boost/describe.hpp>

struct TutorialSettings {
    bool SkipTutorial = false;
};
BOOST_DESCRIBE_STRUCT(TutorialSettings, (), (SkipTutorial))
