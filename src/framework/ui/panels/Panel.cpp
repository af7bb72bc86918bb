/*
 * Lets one phase run at a time: a request sets its flag, and the matching finish step, which the
 * heir calls when its animation ends, clears it.
 */
#include "framework/ui/panels/Panel.h"

void Panel::Show()
{
    if (IsShowingAnim || IsClosingAnim)
        return;
    _isPanelShown = true;
    IsShowingAnim = true;
    OnShowStart();
}

void Panel::Close()
{
    if (IsShowingAnim || IsClosingAnim)
        return;
    IsClosingAnim = true;
    OnCloseStart();
}

void Panel::InitCloseCallbacksInUIManager(CloseStartCallback onStart, CloseFinishCallback onFinish)
{
    PanelCloseStartCallback = std::move(onStart);
    PanelCloseFinishCallback = std::move(onFinish);
}

void Panel::OnCloseStart()
{
    if (PanelCloseStartCallback)
        PanelCloseStartCallback(*this);
}

void Panel::OnCloseFinish()
{
    IsClosingAnim = false;
    _isPanelShown = false;
    // Comes last, so the callback finds a panel that is neither closing nor shown.
    if (PanelCloseFinishCallback)
        PanelCloseFinishCallback(*this, IsDeleteOnClose());
}
