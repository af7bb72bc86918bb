/*
 * Shows a translated text and starts a timer that hides it again.
 */
#include "framework/ui/popups/UIPopupMessage.h"

#include "framework/text/Locale.h"

void UIPopupMessage::Show(const std::string& sid, float a_delayBeforeHide)
{
    // The previous message's timer would otherwise hide this one too early.
    HideDelayCroutineHandle.Stop();
    _description->SetText(Locale::GetText(sid));
    _she->Show(true);
    HideDelayCroutineHandle = StartRoutine(HideAfter(a_delayBeforeHide));
}

void UIPopupMessage::Hide()
{
    HideDelayCroutineHandle.Stop();
    _she->Hide(false);
}

Routine UIPopupMessage::HideAfter(float seconds)
{
    // Zero or less hides without a wait.
    if (seconds > 0)
        co_await RealSeconds{seconds};
    Hide();
}
