#pragma once

#include "engine/assets/Sprite.h"
#include "engine/records/SerializableDictionary.h"
#include "engine/scene/Component.h"
#include "framework/audio/SoundType.h"

#include <array>
#include <set>
#include <vector>

class AudioSource;

struct SoundsContainer {
    SerializableDictionary<SoundType, AudioClip> Sounds;
};
BOOST_DESCRIBE_STRUCT(SoundsContainer, (), (Sounds))

struct SoundManagerSettings {
    AudioClip MenuMusic;
    AudioClip GameplayMusic;
    AudioClip Clock;
    const ::SoundsContainer* SoundsContainer = nullptr;
    float MaxVolumeMusic = 1;
    float MaxVolumeSound = 1;
    float DoSoundDuration = 0.4F;
    float MinDeleyForSoundTypes = 0.1F;    ///< Real seconds in which an effect is not played twice.
    std::vector<SoundType> IgnoreForDeley; ///< The effects that are.

    static constexpr std::array REQUIRED_FIELDS{"MenuMusic", "GameplayMusic", "Clock", "SoundsContainer"};
};
BOOST_DESCRIBE_STRUCT(SoundManagerSettings, (),
                      (MenuMusic, GameplayMusic, Clock, SoundsContainer, MaxVolumeMusic, MaxVolumeSound,
                       DoSoundDuration, MinDeleyForSoundTypes, IgnoreForDeley))

/// Plays the music, the effects and the ticking clock. It binds itself and lives for the whole run.
class SoundManager final : public Component, public SoundPlayer {
public:
    static void PlaySound(SoundType soundType);
    static void SetClockState(bool isTicking);

    /// Chooses the piece; ActivateMusic starts it.
    void SetMusic(bool inMenu);
    void ActivateMusic();
    void DeactivateMusic();
    void ActivateSound();
    void DeactivateSound();

private:
    void Awake() override;
    void Play(SoundType soundType) override;
    Routine Throttle(SoundType soundType);
    Tween Fade(AudioSource& source, float volume);

    AudioSource* _audioSourceMusic = nullptr;
    AudioSource* _audioSourceSound = nullptr;
    AudioSource* _audioSourceClock = nullptr;
    std::set<SoundType> _delayedSounds;
    bool _inMenu = false;
    bool _musicIsActive = false;
};
