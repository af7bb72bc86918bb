/*
 * Plays clips through SDL_mixer: a long file is streamed as the mixer's music, others are decoded
 * whole and kept until destruction. Play gives each started clip a new voice number and notes it
 * as the streamed voice or under its channel. The other calls look the number up there, so a voice
 * that has ended, or whose channel has gone to a newer one, is not found and calls on it do
 * nothing.
 */
#include "platform/audio/MixerAudioDevice.h"

#include "engine/core/Log.h"
#include "engine/maths/Maths.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int ENDLESSLY = -1;

/// Decoding a larger file in one go would hold up a frame.
constexpr std::uintmax_t LARGEST_DECODED_FILE = std::uintmax_t{128} << 10;

// The mixer's full volume is 128, so 0.5 gives 64.
int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

bool IsLong(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t bytes = std::filesystem::file_size(file, error);
    // A file whose size cannot be read counts as short and so goes to Decoded, which warns and
    // remembers the failure.
    return !error && bytes > LARGEST_DECODED_FILE;
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA would fill the terminal with complaints about it.
void QuietenAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // Looked up at run time, so that nothing here has to link to ALSA; where it is not loaded,
    // this is skipped.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
}

void WarnUnplayable(const std::filesystem::path& file)
{
    Log::Warning("{} cannot be played: {}", file.string(), Mix_GetError());
}

} // namespace

MixerAudioDevice::MixerAudioDevice(std::filesystem::path content) : _content(std::move(content))
{
    QuietenAlsa();
    // Has to come before SDL starts, which would otherwise catch SIGINT and SIGTERM and turn them
    // into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    _isOpen =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_SAMPLES) == 0;
    if (_isOpen)
        Mix_AllocateChannels(CHANNELS);
    else
        Log::Info("No sound: {}", SDL_GetError());
}

MixerAudioDevice::~MixerAudioDevice()
{
    if (_isOpen) {
        // The music and the chunks have to be freed while the mixer is still open. Both calls
        // accept null, which is what a failed load leaves behind.
        Mix_FreeMusic(_stream);
        for (const auto& [file, chunk] : _decoded)
            Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
    }
    SDL_Quit();
}

AudioDevice::Voice MixerAudioDevice::Play(const AudioClip& clip, float volume, bool isLooped)
{
    if (!_isOpen)
        return NO_VOICE;

    // The mixer has one stream; a second long clip at the same time is decoded like a short one.
    const std::filesystem::path file = _content / clip.File();
    const bool canStream = IsLong(file) && Mix_PlayingMusic() == 0;
    return canStream ? Stream(file, volume, isLooped) : PlayDecoded(file, volume, isLooped);
}

AudioDevice::Voice MixerAudioDevice::Stream(const std::filesystem::path& file, float volume, bool isLooped)
{
    // Play comes here only while no music is playing, so this frees a stream that has ended.
    Mix_FreeMusic(_stream);
    _stream = Mix_LoadMUS(file.c_str());
    Mix_VolumeMusic(MixerVolume(volume));
    // Mix_PlayMusic counts the plays, so 1 is once; Mix_PlayChannel counts the repeats, so there 0
    // is once.
    if (!_stream || Mix_PlayMusic(_stream, isLooped ? ENDLESSLY : 1) != 0) {
        WarnUnplayable(file);
        return NO_VOICE;
    }
    return _streamedVoice = ++_lastVoice;
}

AudioDevice::Voice MixerAudioDevice::PlayDecoded(const std::filesystem::path& file, float volume, bool isLooped)
{
    Mix_Chunk* chunk = Decoded(file);
    // Gives -1 when all channels are busy; the new sound is then dropped rather than cutting off
    // another.
    const int channel = Mix_GroupAvailable(-1);
    if (!chunk || channel < 0)
        return NO_VOICE;

    // The volume goes first, or the clip's first samples would have that of the channel's last one.
    Mix_Volume(channel, MixerVolume(volume));
    Mix_PlayChannel(channel, chunk, isLooped ? ENDLESSLY : 0);
    return _voiceOnChannel.at(channel) = ++_lastVoice;
}

Mix_Chunk* MixerAudioDevice::Decoded(const std::filesystem::path& file)
{
    // A failed load stays in the map as null, so a bad file is read and warned about only once.
    const auto [entry, isNew] = _decoded.try_emplace(file, nullptr);
    if (isNew) {
        entry->second = Mix_LoadWAV(file.c_str());
        if (!entry->second)
            WarnUnplayable(file);
    }
    return entry->second;
}

bool MixerAudioDevice::IsPlaying(Voice voice) const
{
    return IsStreamed(voice) || ChannelOf(voice);
}

void MixerAudioDevice::SetVolume(Voice voice, float volume)
{
    if (IsStreamed(voice))
        Mix_VolumeMusic(MixerVolume(volume));
    else if (const std::optional<int> channel = ChannelOf(voice))
        Mix_Volume(*channel, MixerVolume(volume));
}

void MixerAudioDevice::Stop(Voice voice)
{
    if (IsStreamed(voice))
        Mix_HaltMusic();
    else if (const std::optional<int> channel = ChannelOf(voice))
        Mix_HaltChannel(*channel);
}

float MixerAudioDevice::LengthOf(const AudioClip& clip)
{
    int rate = 0;
    int channels = 0;
    Uint16 format = 0;
    const Mix_Chunk* chunk = Mix_QuerySpec(&rate, &format, &channels) ? Decoded(_content / clip.File()) : nullptr;
    // At 44100 Hz in stereo with 16 bits this is 176400, so a chunk of 88200 bytes lasts half a
    // second. Without an open mixer it is 0, but then there is no chunk and nothing is divided.
    const int bytesPerSecond = rate * channels * SDL_AUDIO_BITSIZE(format) / 8;
    return chunk ? static_cast<float>(chunk->alen) / static_cast<float>(bytesPerSecond) : 0;
}

bool MixerAudioDevice::IsStreamed(Voice voice) const
{
    return voice != NO_VOICE && voice == _streamedVoice && Mix_PlayingMusic() != 0;
}

std::optional<int> MixerAudioDevice::ChannelOf(Voice voice) const
{
    const auto channel = static_cast<int>(std::ranges::find(_voiceOnChannel, voice) - _voiceOnChannel.begin());
    // Unused channels hold 0, which is NO_VOICE, so a search for NO_VOICE would find one of them.
    // A voice that is not found gives CHANNELS, which must be ruled out before the mixer is asked.
    if (voice == NO_VOICE || channel == CHANNELS || Mix_Playing(channel) == 0)
        return std::nullopt;
    return channel;
}
