/*
 * Changes the state first and then raises the panel's own list, the shared list and the sound, so
 * listeners already read the new IsShown.
 */
#include "framework/ui/panels/ShowHidePanel.h"

#include "framework/ui/base/WidgetSound.h"

namespace {

// One list for all panels, which is why the panel is passed along.
EngineStatic<CallbackList<ShowHidePanel&>> somePanelOpened;
EngineStatic<CallbackList<ShowHidePanel&>> somePanelClosed;

} // namespace

CallbackList<ShowHidePanel&>& ShowHidePanel::SomplePanelOpen()
{
    return *somePanelOpened;
}

CallbackList<ShowHidePanel&>& ShowHidePanel::SomplePanelClosed()
{
    return *somePanelClosed;
}

void ShowHidePanel::Show()
{
    _isShown = true;
    Shown.Raise();
    somePanelOpened->Raise(*this);
    PlayWidgetSound(_soundOpen);
}

void ShowHidePanel::Hide()
{
    _isShown = false;
    Hidden.Raise();
    somePanelClosed->Raise(*this);
    PlayWidgetSound(_soundClose);
}
