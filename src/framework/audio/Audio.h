#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/singletons/AManager.h"

#include <map>
#include <string>
#include <vector>

class SceneAudio;

enum class ESFXType { UI, IN_GAME };

/// Named sounds and one music track for the utility package's own components; the game has its SoundManager.
/// Without an instance its static operations do nothing.
class Audio final : public AManager<Audio> {
public:
    struct Setup {
        AudioSource* Sfx = nullptr;
        AudioSource* Ui = nullptr;
        AudioSource* Music = nullptr;

        /// The least time between two plays of one name. 0 or less stands for the clip's length.
        float GlobalSoundDelay = 0.1F;
    };

    static constexpr int ANY_VARIANT = -1;

    Audio() : Audio(Setup{}) {}
    explicit Audio(Setup setup);

    static float SFXVolume();
    static float BGMusicVolume();
    static bool IsMuted() { return SFXVolume() == 0; }
    static bool IsMusicMuted() { return BGMusicVolume() == 0; }

    /// False when muted, when there is no such variant and when the name was played too recently.
    static bool PlaySound(const std::string& sound, int index, ESFXType type = ESFXType::IN_GAME);
    static void PlaySoundWithDelay(std::string soundId, int index, float delayInSeconds);

    /// Without any of those checks.
    static void PlaySound(const AudioClip& clip);

    static void SetSFXVolume(float value);
    static void SetMusicVolume(float value);
    static void ToggleSFXMute(bool isMuted);

    /// Sources come back at full volume, not at the stored one.
    static void TemporaryDisableSounds(bool isDisabled);

    static void SetBGMusic(const AudioClip& clip);
    static void PlayBGMusic(bool isPlaying);

    /// Fades out and in again, in half of the time each.
    static void SwitchBGMusic(const AudioClip& clip, float fadeOutTime);

    static void InitSoundTableForScene(const SceneAudio* scene);

private:
    void Init() override;
    void AddVariants(const std::vector<AudioClip>& clips);
    bool PlayNamed(const std::string& sound, int index, AudioSource* source);
    bool IsRested(const std::string& sound, const AudioClip& clip) const;
    void CrossFade(const AudioClip& clip, float halfTime);
    Tween FadeMusic(float volume, float seconds);

    float m_globalSoundDelay;
    Handle<AudioSource> m_sfxSource;
    Handle<AudioSource> m_uiSource;
    Handle<AudioSource> m_musicSource;
    std::map<std::string, std::vector<AudioClip>> m_typeClipTable;
    std::map<std::string, double> m_soundDelayTable;

    Inject<AudioDevice> _device;
    Tween _fade;
    float _volumeBeforeFade = 1;
};
