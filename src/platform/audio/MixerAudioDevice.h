#pragma once

#include "engine/audio/AudioDevice.h"

#include <array>
#include <filesystem>
#include <map>
#include <optional>

struct Mix_Chunk;
struct _Mix_Music; // NOLINT(bugprone-reserved-identifier): the mixer's own name

/// Plays the content's clips through SDL2_mixer. Without a sound device, every voice ends at once.
/// There is one at a time.
class MixerAudioDevice final : public AudioDevice {
public:
    explicit MixerAudioDevice(std::filesystem::path content);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    Voice Play(const AudioClip& clip, float volume, bool isLooped) override;
    bool IsPlaying(Voice voice) const override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    float LengthOf(const AudioClip& clip) override;

private:
    static constexpr int CHANNELS = 32;
    static constexpr Voice NO_VOICE = 0;

    Voice Stream(const std::filesystem::path& file, float volume, bool isLooped);
    Voice PlayDecoded(const std::filesystem::path& file, float volume, bool isLooped);
    Mix_Chunk* Decoded(const std::filesystem::path& file);
    bool IsStreamed(Voice voice) const;
    std::optional<int> ChannelOf(Voice voice) const;

    std::filesystem::path _content;
    bool _isOpen = false;
    Voice _lastVoice = NO_VOICE;
    std::map<std::filesystem::path, Mix_Chunk*> _decoded; ///< Null for a clip that cannot be read.
    std::array<Voice, CHANNELS> _voiceOnChannel{};
    _Mix_Music* _stream = nullptr;
    Voice _streamedVoice = NO_VOICE;
};
