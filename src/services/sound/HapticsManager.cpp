/*
 * Plays presets on the bound device while the switch is on. InGameSettings must be loaded first,
 * or reading the switch throws.
 */
#include "services/sound/HapticsManager.h"

#include "engine/core/Log.h"
#include "services/settings/InGameSettings.h"

void HapticsManager::PlaySelection() const
{
    Play(HapticPreset::Selection, "Selection");
}

void HapticsManager::PlayLight() const
{
    Play(HapticPreset::LightImpact, "Light");
}

void HapticsManager::Play(HapticPreset preset, const char* name) const
{
    if (!InGameSettings::HapticActive())
        return;
    // Logged even without a device.
    Log::Info("<color=yellow>Haptics {}</color>", name);
    if (_device)
        _device->Play(preset);
}
