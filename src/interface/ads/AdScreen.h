/*
 * Declares the screen behind the HouseAdScreen interface, whose look comes from a template. The
 * template values mirror the state of the ad or form being shown, while the callbacks wait for the
 * player's answer.
 */
#pragma once

#include "framework/ui/buttons/SimpleButton.h"
#include "framework/ui/panels/ShowHidePanel.h"
#include "interface/ads/AdPoster.h"
#include "services/ads/HouseAdScreen.h"

/// The card, the banner and the consent form of the game's own ads, in front of every scene.
class AdScreen : public Widget, public HouseAdScreen {
    Q_OBJECT
    QML_NAMED_ELEMENT(AdScreenBase)

public:
    // The callback gets true only if the countdown had reached zero when the card was closed.
    void ShowCard(const HouseAd& ad, EAdType type, int seconds, std::function<void(bool)> onClosed) override;
    void ShowBanner(const HouseAd& ad, BannerPosition position, Color background) override;
    void HideBanner() override { _banner->setVisible(false); }
    // The callback gets the player's choice, or no value when the form is closed without one.
    void AskConsent(bool isGiven, std::function<void(std::optional<bool>)> onClosed) override;

private:
    TEMPLATE_PART(AdPoster, card)
    TEMPLATE_PART(SimpleButton, skipButton)
    TEMPLATE_PART(SimpleButton, continueButton)
    TEMPLATE_VALUE(bool, isRewarded, false)
    TEMPLATE_VALUE(float, watchedShare, 0)
    TEMPLATE_VALUE(int, secondsLeft, 0)

    TEMPLATE_PART(AdPoster, banner)
    TEMPLATE_VALUE(bool, isBannerOnTop, false)
    TEMPLATE_VALUE(QColor, bannerColor, Qt::black)

    TEMPLATE_PART(ShowHidePanel, consentForm)
    TEMPLATE_PART(SimpleButton, allowButton)
    TEMPLATE_PART(SimpleButton, refuseButton)
    TEMPLATE_PART(SimpleButton, closeFormButton)
    TEMPLATE_VALUE(bool, isConsentGiven, false)

    void Awake() override;
    // Serves both the skip and the continue button, so the time left, not the button, decides the
    // result.
    void CloseCard();
    void CloseForm(std::optional<bool> answer);

    // Drives the watched share and the seconds left, and is stopped when the card closes.
    Tween _countdown;
    // Empty once the card's closing has been reported.
    std::function<void(bool)> _onCardClosed;
    std::function<void(std::optional<bool>)> _onFormClosed;
};
