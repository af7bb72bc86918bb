#pragma once

#include "engine/scene/Component.h"

enum class HapticPreset { Selection, LightImpact };

/// The vibration motor. Where none is bound, nothing vibrates.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void Play(HapticPreset preset) = 0;
};

/// Vibrates while the player's haptics switch is on.
class HapticsManager final : public Component {
public:
    void PlaySelection() const;
    void PlayLight() const;

private:
    void Play(HapticPreset preset, const char* name) const;

    Inject<HapticsDevice> _device;
};
