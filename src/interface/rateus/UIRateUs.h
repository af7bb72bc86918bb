/*
 * Declares a popup panel that its creator receives only as a RateUsPrompt, and so drives through
 * that interface.
 */
#pragma once

#include "framework/ui/panels/PopupPanel.h"
#include "services/review/RateUsController.h"

/// Asks whether the player would like to rate the game.
class UIRateUs : public PopupPanel, public RateUsPrompt {
    Q_OBJECT
    QML_NAMED_ELEMENT(UIRateUsBase)

public:
    static Handle<RateUsPrompt> Create(QQuickItem& parent);

    void Toggle(bool bShow, Callback yesCallback, Callback noCallback, Callback closeCallback) override;
    void ToggleListeners(bool bOn, Callback yesCallback, Callback noCallback, Callback closeCallback);

private:
    TEMPLATE_PART(SimpleButton, yesButton)
    TEMPLATE_PART(SimpleButton, noButton)

    void AddClickListener(SimpleButton* button, Callback listener);

    // Filled when the listeners are turned on, and kept so that turning them off can cancel each
    // one.
    std::vector<Subscription> _listeners;
};
