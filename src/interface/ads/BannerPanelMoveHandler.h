#pragma once

#include "framework/ui/base/Widget.h"

class IBannerSwitchHandler {
public:
    virtual ~IBannerSwitchHandler() = default;

    virtual void OnBannerOn() = 0;
    virtual void OnBannerOff() = 0;
};

/// Moves out of the banner's way. Its template turns `lift` into a place: 0 without a banner, 1 with one.
class BannerPanelMoveHandler : public Widget, public IBannerSwitchHandler {
    Q_OBJECT
    QML_ELEMENT

public:
    void OnBannerOn() override { MoveTo(1); }
    void OnBannerOff() override { MoveTo(0); }

private:
    TEMPLATE_VALUE(float, lift, 0)

    void Start() override;
    void MoveTo(float lift);
};
