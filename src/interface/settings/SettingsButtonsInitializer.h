#pragma once

#include "interface/settings/SwitchButton.h"

/// The row of the three switches, in the settings and in the pause panel.
class SettingsButtonsInitializer : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Once the player's switches have been read.
    void Initialize()
    {
        _hapticButton->Initialize();
        _soundButton->Initialize();
        _musicButton->Initialize();
    }

private:
    TEMPLATE_PART(HapticButton, hapticButton)
    TEMPLATE_PART(SoundButton, soundButton)
    TEMPLATE_PART(MusicButton, musicButton)
};
