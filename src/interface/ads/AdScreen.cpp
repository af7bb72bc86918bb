/*
 * Shows ads and the consent form, and reports how each was closed. Showing a card or the form
 * stores a callback, and the buttons wired in Awake lead to the close methods that call it. The
 * card's countdown decides what its callback is told.
 */
#include "interface/ads/AdScreen.h"

void AdScreen::ShowCard(const HouseAd& ad, EAdType type, int seconds, std::function<void(bool)> onClosed)
{
    _onCardClosed = std::move(onClosed);
    _isRewarded = type == EAdType::REWARDED;
    const auto count = [this, seconds](float share) {
        _watchedShare = share;
        // Rounding up keeps the count above zero until the end: half of 5 seconds shows 3.
        _secondsLeft = static_cast<int>(std::ceil((1 - share) * static_cast<float>(seconds)));
    };
    // Resets the values at once, so that nothing is left over from the last card.
    count(0);
    _countdown = Animate(static_cast<float>(seconds), count).SetEase(Ease::Linear).InRealTime();
    _card->Show(ad);
}

void AdScreen::ShowBanner(const HouseAd& ad, BannerPosition position, Color background)
{
    _isBannerOnTop = position == BannerPosition::TopCenter;
    _bannerColor = ToQt(background);
    _banner->Show(ad);
}

void AdScreen::AskConsent(bool isGiven, std::function<void(std::optional<bool>)> onClosed)
{
    _onFormClosed = std::move(onClosed);
    _isConsentGiven = isGiven;
    _consentForm->Show();
}

void AdScreen::Awake()
{
    Container::Bind<HouseAdScreen>(*this);
    _skipButton->Clicked.Subscribe(*this, &AdScreen::CloseCard);
    _continueButton->Clicked.Subscribe(*this, &AdScreen::CloseCard);
    _allowButton->Clicked.Subscribe(*this, [this] { CloseForm(true); });
    _refuseButton->Clicked.Subscribe(*this, [this] { CloseForm(false); });
    _closeFormButton->Clicked.Subscribe(*this, [this] { CloseForm(std::nullopt); });
}

void AdScreen::CloseCard()
{
    _countdown.Stop();
    _card->setVisible(false);
    // The callback is moved out before it runs, so it can show another card without its new
    // callback being erased, and a second press reports nothing.
    if (const auto onClosed = std::exchange(_onCardClosed, {}))
        onClosed(_secondsLeft == 0);
}

void AdScreen::CloseForm(std::optional<bool> answer)
{
    _consentForm->Hide();
    if (const auto onClosed = std::exchange(_onFormClosed, {}))
        onClosed(answer);
}
