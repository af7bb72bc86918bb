/*
 * Hands the text to the label at once but raises TextChanged later: at the end of the frame if
 * visible, after 0.1 seconds if not.
 */
#include "framework/ui/text/CustomText.h"

namespace {

constexpr float HIDDEN_DELAY = 0.1F;

} // namespace

void CustomText::SetText(std::string_view text)
{
    _label->SetText(text);
    if (isVisible())
        StartRoutine(TellAtEndOfFrame());
    else
        Invoke(HIDDEN_DELAY, [this] { TextChanged.Raise(); });
}

Routine CustomText::TellAtEndOfFrame()
{
    co_await EndOfFrame{};
    TextChanged.Raise();
}
