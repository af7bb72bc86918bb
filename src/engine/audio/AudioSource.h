/*
 * Declares a component that tracks the voices it has started, each with its own scale, beneath a
 * shared volume and mute.
 */
#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

#include <vector>

/// Plays its own clip, and any number of one-shots over it, under one volume.
class AudioSource final : public Component {
public:
    AudioClip Clip;
    bool IsLooped = false;

    void Play();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    void Stop();
    bool IsPlaying() const;

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool isMuted);

private:
    struct Playing {
        AudioDevice::Voice Voice;
        // Kept so that a new volume can be applied again: 0.5 under a volume of 0.8 plays at 0.4.
        float VolumeScale;
        bool IsOwnClip;
    };

    void OnDestroy() override { Stop(); }
    void Begin(const AudioClip& clip, float volumeScale, bool isOwnClip);
    // Muting leaves _volume as it is, so unmuting restores it.
    float Loudness() const { return _isMuted ? 0 : _volume; }

    Inject<AudioDevice> _device;
    std::vector<Playing> _playing;
    float _volume = 1;
    bool _isMuted = false;
};
