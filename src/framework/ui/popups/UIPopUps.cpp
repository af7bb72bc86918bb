/*
 * Creates messages until the queue holds three, then reuses them in turn. The front is the one
 * shown longest ago.
 */
#include "framework/ui/popups/UIPopUps.h"

#include "framework/ui/base/UiRoot.h"
#include "framework/ui/popups/UIPopupMessage.h"

namespace {

constexpr std::size_t MESSAGES_BEFORE_REUSE = 3;

} // namespace

void UIPopUps::ShowInfoPanel(const std::string& sidText, float a_showTime)
{
    if (InfoPanels.size() < MESSAGES_BEFORE_REUSE) {
        StartRoutine(CreateMessage(sidText, a_showTime));
        return;
    }
    UIPopupMessage* oldest = InfoPanels.front();
    InfoPanels.pop_front();
    oldest->Show(sidText, a_showTime);
    oldest->BringToFront();
    // With A, B and C queued, A is reused and the order becomes B, C, A.
    InfoPanels.push_back(oldest);
}

// Takes the text by value, because the routine goes on after the caller's string may be gone.
Routine UIPopUps::CreateMessage(std::string sidText, float showTime)
{
    co_await NextFrame{};
    auto& message = UiRoot::Create<UIPopupMessage>(_infoPanelRef, *this);
    message.Show(sidText, showTime);
    InfoPanels.push_back(&message);
}
