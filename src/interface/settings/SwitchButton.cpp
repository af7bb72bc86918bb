/*
 * Ties each button to one stored setting and, for sound and music, to the sound manager.
 * Initialize brings the button in line with the setting; Click flips the setting through the
 * subclass's Switch, then animates.
 */
#include "interface/settings/SwitchButton.h"

#include "services/settings/InGameSettings.h"
#include "services/sound/SoundManager.h"

namespace {

constexpr float PULSE_SECONDS = 0.3F;

} // namespace

void SwitchButton::Initialize()
{
    _isOn = IsOn();
}

void SwitchButton::Click()
{
    Switch(!IsOn());
    // Read back from the settings rather than assumed, so the button shows what was stored.
    _isOn = IsOn();
    // Quick presses restart the pulse instead of running several at once.
    Tween::StopAll(*this);
    Animate(PULSE_SECONDS, [this](float progress) { _pulse = Punch(progress, 1, 0); }).InRealTime();
}

void SwitchButton::Awake()
{
    _button->Clicked.Subscribe(*this, &SwitchButton::Click);
}

bool HapticButton::IsOn() const
{
    return InGameSettings::HapticActive();
}

void HapticButton::Switch(bool isOn)
{
    InGameSettings::SetHaptic(isOn);
}

void SoundButton::Initialize()
{
    SwitchButton::Initialize();
    if (IsOn())
        _soundManager->ActivateSound();
}

bool SoundButton::IsOn() const
{
    return InGameSettings::SoundActive();
}

void SoundButton::Switch(bool isOn)
{
    InGameSettings::SetSound(isOn);
    isOn ? _soundManager->ActivateSound() : _soundManager->DeactivateSound();
}

void MusicButton::Initialize()
{
    SwitchButton::Initialize();
    // Outside the menu the button shows its state and leaves the music as it is.
    if (!_inMenu)
        return;
    _soundManager->SetMusic(true);
    if (IsOn())
        _soundManager->ActivateMusic();
}

bool MusicButton::IsOn() const
{
    return InGameSettings::MusicActive();
}

void MusicButton::Switch(bool isOn)
{
    InGameSettings::SetMusic(isOn);
    isOn ? _soundManager->ActivateMusic() : _soundManager->DeactivateMusic();
}
