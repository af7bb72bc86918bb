#pragma once

#include "framework/ui/buttons/SimpleButton.h"

/// Holds a corner button, which it can slide off the top of the screen and back.
class PauseButtonLobby : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    void Show();
    void Hide();
    SimpleButton& Button() const { return *_button; }

private:
    TEMPLATE_PART(SimpleButton, button)

    Tween SlideTo(float y);

    bool _isShown = true;
};
