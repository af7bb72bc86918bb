#pragma once

#include "framework/ui/base/Widget.h"

#include <deque>

class UIPopupMessage;

/// Shows short messages, reusing the oldest once there are three.
class UIPopUps : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowInfoPanel(const std::string& sidText, float a_showTime);

private:
    TEMPLATE_VALUE(QString, infoPanelRef, "UIPopupMessage")

    Routine CreateMessage(std::string sidText, float showTime);

    std::deque<UIPopupMessage*> InfoPanels;
};
