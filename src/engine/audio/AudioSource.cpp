/*
 * Starts voices on the bound device and keeps a record of each, so that later volume and mute
 * changes reach sounds that are already playing. Begin is the one place where voices are started.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

void AudioSource::Play()
{
    // A restart silences the earlier run of the own clip, or two would overlap; one-shots over it
    // play on.
    for (const Playing& playing : _playing) {
        if (playing.IsOwnClip)
            _device->Stop(playing.Voice);
    }
    Begin(Clip, 1, true);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale)
{
    // A muted one-shot is dropped, while Play starts its clip at loudness 0, so that unmuting
    // brings it in midway.
    if (!_isMuted)
        Begin(clip, volumeScale, false);
}

void AudioSource::Stop()
{
    for (const Playing& playing : std::exchange(_playing, {}))
        _device->Stop(playing.Voice);
}

bool AudioSource::IsPlaying() const
{
    return std::any_of(_playing.begin(), _playing.end(),
                       [this](const Playing& playing) { return _device->IsPlaying(playing.Voice); });
}

void AudioSource::SetVolume(float volume)
{
    _volume = Clamp01(volume);
    for (const Playing& playing : _playing)
        _device->SetVolume(playing.Voice, Loudness() * playing.VolumeScale);
}

void AudioSource::SetMuted(bool isMuted)
{
    _isMuted = isMuted;
    SetVolume(_volume);
}

void AudioSource::Begin(const AudioClip& clip, float volumeScale, bool isOwnClip)
{
    if (!_device || !clip)
        return;
    // Ended voices are swept out here, so the list does not grow with each one-shot.
    std::erase_if(_playing, [this](const Playing& playing) { return !_device->IsPlaying(playing.Voice); });
    _playing.push_back({_device->Play(clip, Loudness() * volumeScale, isOwnClip && IsLooped), volumeScale, isOwnClip});
}
