#pragma once

#include "interface/ads/UIAdBreakMessage.h"

/// Announces an ad break, shows the ad, and pays for it.
class UIAdsBreakPanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIAdsBreakPanelBase)

public:
    void Show() { StartRoutine(AnnounceAndShowAd()); }

private:
    TEMPLATE_PART(QQuickItem, panel)
    TEMPLATE_PART(UIAdBreakMessage, message)
    TEMPLATE_VALUE(float, breakSlider, 0)
    TEMPLATE_VALUE(float, timeToFillingSlider, 3)

    void OnDestroy() override;
    Routine AnnounceAndShowAd();
    void OnFinishAds(bool a_bSuccess);

    bool _isAnnouncing = false;
};
