/*
 * Plays named sounds and background music through the sources given at setup.
 * InitSoundTableForScene fills a table from sound names to clip variants, and PlaySound picks from
 * it unless that sound was played too recently. Volumes are kept in Preferences, and Init copies
 * them to the sources. Music changes either at once, by SetBGMusic and PlayBGMusic, or through
 * CrossFade, whose two halves take turns in _fade.
 */
#include "framework/audio/Audio.h"

#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/scene/Scenes.h"
#include "framework/audio/SceneAudio.h"

namespace {

constexpr const char* SOUND_VOLUME = "SOUND_VOLUME";
constexpr const char* BG_MUSIC_VOLUME = "BG_MUSIC_VOLUME";
constexpr const char* LAST_ACTIVE_SFX_VOLUME = "LastActiveSFXVolume";

/// "S_Click" and "S_Click_2" are both variants of "Click". A clip without the prefix has no name.
std::string SoundNameOf(const AudioClip& clip)
{
    constexpr std::string_view PREFIX = "S_";
    const std::string file = clip.Name.substr(clip.Name.rfind('/') + 1);
    if (!file.starts_with(PREFIX))
        return {};
    const std::string name = file.substr(PREFIX.size());
    // A leading underscore would make the cut leave nothing, so such a name stays whole:
    // S__Click_2 becomes _Click_2.
    return name.starts_with('_') ? name : name.substr(0, name.find('_'));
}

void SetVolumeOf(AudioSource* source, float volume)
{
    if (source)
        source->SetVolume(volume);
}

} // namespace

Audio::Audio(Setup setup)
    : m_globalSoundDelay(setup.GlobalSoundDelay),
      m_sfxSource(setup.Sfx),
      m_uiSource(setup.Ui),
      m_musicSource(setup.Music)
{}

float Audio::SFXVolume()
{
    return Preferences::GetFloat(SOUND_VOLUME, 1);
}

float Audio::BGMusicVolume()
{
    return Preferences::GetFloat(BG_MUSIC_VOLUME, 1);
}

bool Audio::PlaySound(const std::string& sound, int index, ESFXType type)
{
    return Exist() && !IsMuted() &&
           I().PlayNamed(sound, index, type == ESFXType::UI ? I().m_uiSource : I().m_sfxSource);
}

void Audio::PlaySoundWithDelay(std::string soundId, int index, float delayInSeconds)
{
    // The mute check, the lookup and the repeat wait happen when the time comes, not now.
    if (Exist())
        I().Invoke(delayInSeconds, [sound = std::move(soundId), index] { PlaySound(sound, index); });
}

void Audio::PlaySound(const AudioClip& clip)
{
    if (Exist() && I().m_sfxSource)
        I().m_sfxSource->PlayOneShot(clip);
}

void Audio::SetSFXVolume(float value)
{
    if (!Exist())
        return;
    Preferences::SetFloat(SOUND_VOLUME, value);
    SetVolumeOf(I().m_sfxSource, value);
}

void Audio::SetMusicVolume(float value)
{
    if (!Exist())
        return;
    Preferences::SetFloat(BG_MUSIC_VOLUME, value);
    AudioSource* music = I().m_musicSource;
    SetVolumeOf(music, value);
    // PlayBGMusic starts nothing while the music is muted, so raising the volume has to start it.
    if (music && value > 0 && !music->IsPlaying())
        music->Play();
}

void Audio::ToggleSFXMute(bool isMuted)
{
    if (!Exist())
        return;
    // Muting twice must not forget the volume to come back to.
    if (isMuted && !IsMuted())
        Preferences::SetFloat(LAST_ACTIVE_SFX_VOLUME, SFXVolume());
    Preferences::SetFloat(SOUND_VOLUME, isMuted ? 0 : Preferences::GetFloat(LAST_ACTIVE_SFX_VOLUME, 1));
}

void Audio::TemporaryDisableSounds(bool isDisabled)
{
    if (!Exist())
        return;
    const float volume = isDisabled ? 0 : 1;
    if (!IsMuted())
        SetVolumeOf(I().m_sfxSource, volume);
    if (!IsMusicMuted())
        SetVolumeOf(I().m_musicSource, volume);
}

void Audio::SetBGMusic(const AudioClip& clip)
{
    if (Exist() && I().m_musicSource && clip)
        I().m_musicSource->Clip = clip;
}

void Audio::PlayBGMusic(bool isPlaying)
{
    AudioSource* music = Exist() ? I().m_musicSource.Get() : nullptr;
    if (!music || !music->Clip)
        return;
    if (!isPlaying)
        music->Stop();
    else if (!IsMusicMuted())
        music->Play();
}

void Audio::SwitchBGMusic(const AudioClip& clip, float fadeOutTime)
{
    // Half the time fades out and half fades in: 2 seconds give 1 each.
    if (Exist() && fadeOutTime > 0 && I().m_musicSource && I().m_musicSource->Clip != clip)
        I().CrossFade(clip, fadeOutTime / 2);
}

void Audio::InitSoundTableForScene(const SceneAudio* scene)
{
    if (!Exist())
        return;
    I().m_typeClipTable.clear();
    // Play times count from the load of the scene. One left over from the old scene, say 120,
    // would silence its sound until the new scene is 120 seconds old.
    I().m_soundDelayTable.clear();
    if (!scene) {
        Log::Error("Unable to load sounds for Current Scene! {}", Scenes::ActiveName());
        return;
    }
    I().AddVariants(scene->allClips);
    SetBGMusic(scene->bgMusic);
    PlayBGMusic(scene->setBGMusicOnStart);
}

void Audio::Init()
{
    SetVolumeOf(m_sfxSource, SFXVolume());
    SetVolumeOf(m_musicSource, BGMusicVolume());
    Register();
}

void Audio::AddVariants(const std::vector<AudioClip>& clips)
{
    if (clips.empty())
        Log::Error("Audio doesn't have any sounds!");
    // An index is the place among the clips of one name: S_Click, S_Hit and S_Click_2 give Click
    // the indices 0 and 1.
    for (const AudioClip& clip : clips) {
        if (const std::string name = SoundNameOf(clip); !name.empty())
            m_typeClipTable[name].push_back(clip);
        else if (clip)
            Log::Error("SceneAudio has a null audio file!");
    }
}

bool Audio::PlayNamed(const std::string& sound, int index, AudioSource* source)
{
    const auto entry = m_typeClipTable.find(sound);
    // A negative index passes and stands for a random variant. An entry is made only when a clip
    // is added, so there is at least one to choose from.
    if (!source || entry == m_typeClipTable.end() || index >= std::ssize(entry->second))
        return false;
    const std::vector<AudioClip>& variants = entry->second;
    const AudioClip& clip = variants[index < 0 ? Random::Looks().Range(0, static_cast<int>(variants.size())) : index];
    if (!IsRested(sound, clip))
        return false;
    // Kept by name, so the variants of a sound share one wait. A refused play leaves the time as
    // it was.
    m_soundDelayTable[sound] = Scenes::SecondsSinceLoad();
    source->PlayOneShot(clip);
    return true;
}

bool Audio::IsRested(const std::string& sound, const AudioClip& clip) const
{
    const auto lastPlay = m_soundDelayTable.find(sound);
    if (lastPlay == m_soundDelayTable.end())
        return true;
    // Without a positive global delay the wait is the length of the clip, if there is a device to
    // ask. With a delay of 0.1, a sound played at 5 is ready after 5.1.
    const float wait = m_globalSoundDelay <= 0 && _device ? _device->LengthOf(clip) : m_globalSoundDelay;
    return lastPlay->second + wait < Scenes::SecondsSinceLoad();
}

void Audio::CrossFade(const AudioClip& clip, float halfTime)
{
    // A switch in the middle of another returns to the volume from before both.
    if (!_fade.IsRunning())
        _volumeBeforeFade = m_musicSource->Volume();
    // The clip is captured by copy, since the caller's may be gone when the fade ends. Music at
    // 0.8 sinks to 0, changes its clip and returns to 0.8.
    FadeMusic(0, halfTime).OnComplete([this, clip, halfTime] {
        m_musicSource->Clip = clip;
        m_musicSource->Play();
        FadeMusic(_volumeBeforeFade, halfTime);
    });
}

Tween Audio::FadeMusic(float volume, float seconds)
{
    // Stopping the former fade keeps two tweens from writing the volume at once. A clip still
    // waiting for the end of that fade is dropped with it.
    _fade.Stop();
    return _fade = Animate(m_musicSource->Volume(), volume, seconds,
                           [this](float now) { SetVolumeOf(m_musicSource, now); });
}
