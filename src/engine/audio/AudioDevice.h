#pragma once

#include "engine/assets/Sprite.h"

/// The loudspeaker. Where none is bound, the game goes on in silence.
class AudioDevice {
public:
    /// One playing of a clip. Operations on a voice that has ended do nothing.
    using Voice = int;

    virtual ~AudioDevice() = default;

    virtual Voice Play(const AudioClip& clip, float volume, bool isLooped) = 0;
    virtual bool IsPlaying(Voice voice) const = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;

    /// In seconds; 0 for a clip that cannot be played.
    virtual float LengthOf(const AudioClip& clip) = 0;
};
