#pragma once

#include "framework/ui/buttons/SimpleButton.h"
#include "services/ads/AdsManager.h"

namespace Dunmarrow {

/// Opens the consent form again. It is there only for players whose consent is required.
class UIUMPSettingsButton : public Widget {
    Q_OBJECT
    QML_ELEMENT

    TEMPLATE_PART(SimpleButton, button)

    void Awake() override { _button->Clicked.Subscribe(*this, OnUMPButtonClick); }
    void OnEnable() override { _button->setVisible(AdsManager::IsGDPR()); }
    static void OnUMPButtonClick() { AdsManager::ShowCMPFlow(); }
};

} // namespace Dunmarrow
