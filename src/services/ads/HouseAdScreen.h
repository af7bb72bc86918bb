#pragma once

#include "engine/assets/Sprite.h"
#include "framework/text/LocaleKey.h"
#include "services/ads/AdService.h"

/// One of the game's own advertisements, for something from its world.
struct HouseAd {
    LocaleKey Title;
    LocaleKey Slogan;
    LocaleKey Text;
    Sprite Picture;
    Color Backdrop;
};
BOOST_DESCRIBE_STRUCT(HouseAd, (), (Title, Slogan, Text, Picture, Backdrop))

/// Where the game's own ads are shown.
class HouseAdScreen {
public:
    virtual ~HouseAdScreen() = default;

    /// Covers the game and counts down in real time. Only a rewarded card can be closed before the count is over.
    virtual void ShowCard(const HouseAd& ad, EAdType type, int seconds,
                          std::function<void(bool isWatched)> onClosed) = 0;

    virtual void ShowBanner(const HouseAd& ad, BannerPosition position, Color background) = 0;
    virtual void HideBanner() = 0;

    /// The answer is empty when the form is closed without one.
    virtual void AskConsent(bool isGiven, std::function<void(std::optional<bool>)> onClosed) = 0;
};
