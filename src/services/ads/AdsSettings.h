/*
 * Holds the service's key, switches and ad IDs, described to Boost so that they can be reached by
 * name.
 */
#pragma once

#include "engine/maths/Color.h"

#include <boost/describe.hpp>

#include <string>

/// What the ad service is started with.
struct AdsSettings {
    static constexpr const char* NAME = "services/AdsSettings";

    // When empty, AdsConnection logs an error and does not start the service.
    std::string ServiceKey;
    bool UseBanner = false;
    bool UseInterstitial = false;
    bool UseRewarded = false;
    std::string BannerID;
    std::string InterstitialID;
    std::string RewardedID;
    Color BannerBackground;
};
BOOST_DESCRIBE_STRUCT(AdsSettings, (),
                      (ServiceKey, UseBanner, UseInterstitial, UseRewarded, BannerID, InterstitialID, RewardedID,
                       BannerBackground))
