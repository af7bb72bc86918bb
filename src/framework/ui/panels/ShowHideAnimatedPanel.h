#pragma once

#include "framework/ui/panels/ShowHidePanel.h"

/// A panel that opens and closes over a moment of real time. Its template turns `openness` into movement.
/// It is invisible while closed, and takes no input while it is closing.
class ShowHideAnimatedPanel : public ShowHidePanel {
    Q_OBJECT
    QML_ELEMENT

public:
    CallbackList<> ShowFinished;
    CallbackList<> HideFinished;

    void Show() override;
    void Hide() override;

    /// Back to closed, so that the next Show plays from its start.
    void Rebind() override;

    /// Pulses while staying open.
    void UpdateAniamation() override;
    void Initialize() override;

    /// Sets a boolean property of the template, and IsShown without telling anyone.
    void SetBool(const char* name, bool value, bool isShown);

protected:
    void Awake() override { Initialize(); }

private:
    TEMPLATE_VALUE(bool, shownOnStart, false)
    TEMPLATE_VALUE(qreal, duration, 0.22)
    TEMPLATE_VALUE(qreal, openness, 0)
    TEMPLATE_VALUE(qreal, pulse, 0)

    void MoveTo(qreal openness, const CallbackList<>& finished);
    void SetOpenness(qreal openness);

    Tween _movement;
    bool _isInitialized = false;
};
