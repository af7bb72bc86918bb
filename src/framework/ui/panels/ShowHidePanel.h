#pragma once

#include "framework/ui/base/Widget.h"

/// What every panel opens and closes through. It tells its listeners and plays a sound; its template decides what
/// shows. Showing or hiding twice does all of that twice.
class ShowHidePanel : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    CallbackList<> Shown;
    CallbackList<> Hidden;
    static CallbackList<ShowHidePanel&>& SomplePanelOpen();
    static CallbackList<ShowHidePanel&>& SomplePanelClosed();

    virtual void Show();
    virtual void Hide();
    virtual void Rebind() {}
    virtual void UpdateAniamation() {}
    virtual void Initialize() {}

    bool IsShown() const { return _isShown; }
    void SetIsShown(bool isShown) { _isShown = isShown; }

private:
    TEMPLATE_VALUE(bool, isShown, false)
    TEMPLATE_VALUE(QString, soundOpen, "PanelOpenClose") ///< Empty for silence.
    TEMPLATE_VALUE(QString, soundClose, "PanelOpenClose")
};
