#pragma once

#include "interface/settings/PauseButtonLobby.h"

/// The game's corner button, which works only during the human's step.
class PauseButton : public PauseButtonLobby {
    Q_OBJECT
    QML_ELEMENT

public:
    void Initialize();
};
