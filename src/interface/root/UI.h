#pragma once

#include "app/InterfaceRoot.h"
#include "framework/ui/popups/UIPopUps.h"
#include "interface/ads/UIAdsBreakPanel.h"

/// What every scene has in front of its own interface: one-line messages and, during a game, the ad break.
class UI : public Widget, public InterfaceRoot {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIBase)

public:
    void ShowPopupMessage(const std::string& sidText) override;
    void OpenAdsBreak() { _adBreakPanel->Show(); }

private:
    TEMPLATE_PART(UIPopUps, popUps)
    TEMPLATE_OPTION(UIAdsBreakPanel, adBreakPanel)

    void Awake() override { Container::Bind<InterfaceRoot>(*this); }
    void Start() override;
};
