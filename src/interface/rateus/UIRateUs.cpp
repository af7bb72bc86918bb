/*
 * Shows the rating prompt and ties its three buttons to the caller's callbacks. Toggle connects
 * them before the panel is shown, and cancels them before it closes.
 */
#include "interface/rateus/UIRateUs.h"

#include "framework/ui/base/UiRoot.h"

Handle<RateUsPrompt> UIRateUs::Create(QQuickItem& parent)
{
    auto& prompt = UiRoot::Create<UIRateUs>("UIRateUs", parent);
    return {prompt, prompt.GetLife()};
}

void UIRateUs::Toggle(bool bShow, Callback yesCallback, Callback noCallback, Callback closeCallback)
{
    ToggleListeners(bShow, std::move(yesCallback), std::move(noCallback), std::move(closeCallback));
    bShow ? Show() : Close();
}

void UIRateUs::ToggleListeners(bool bOn, Callback yesCallback, Callback noCallback, Callback closeCallback)
{
    // Turning off ignores the callbacks passed in and drops every subscription held.
    if (!bOn) {
        std::ranges::for_each(_listeners, &Subscription::Cancel);
        _listeners.clear();
        return;
    }
    AddClickListener(_yesButton, std::move(yesCallback));
    AddClickListener(_noButton, std::move(noCallback));
    AddClickListener(CloseButton(), std::move(closeCallback));
}

void UIRateUs::AddClickListener(SimpleButton* button, Callback listener)
{
    // A missing button or an empty callback simply gets no listener.
    if (button && listener)
        _listeners.push_back(button->Clicked.Subscribe(*this, std::move(listener)));
}
