/*
 * Runs three audio sources on one object: looping music, one-shot effects and a looping clock.
 * Awake creates them and binds the manager, so the static calls and all the switches need it to
 * have run. Music and effects fade between volumes, and repeated effects are thinned out by
 * Throttle.
 */
#include "services/sound/SoundManager.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"

namespace {

const Tuning<SoundManagerSettings> SETTINGS("scene/SoundManager");

AudioSource& AddLoop(SceneObject& object, const AudioClip& clip)
{
    AudioSource& source = object.Add<AudioSource>();
    source.Clip = clip;
    source.IsLooped = true;
    return source;
}

} // namespace

void SoundManager::PlaySound(SoundType soundType)
{
    Container::Resolve<SoundManager>().Play(soundType);
}

void SoundManager::SetClockState(bool isTicking)
{
    AudioSource& clock = *Container::Resolve<SoundManager>()._audioSourceClock;
    // Acts only on a change, so repeated calls do not restart the ticking.
    if (isTicking != clock.IsPlaying())
        isTicking ? clock.Play() : clock.Stop();
}

void SoundManager::SetMusic(bool inMenu)
{
    // The exchange stores the new choice and returns the old one. The initial false matches the
    // gameplay piece that Awake sets.
    if (std::exchange(_inMenu, inMenu) == inMenu)
        return;
    _audioSourceMusic->Clip = inMenu ? SETTINGS->MenuMusic : SETTINGS->GameplayMusic;
    if (inMenu)
        _audioSourceClock->Stop();
}

void SoundManager::ActivateMusic()
{
    if (std::exchange(_musicIsActive, true))
        return;
    _audioSourceMusic->SetMuted(false);
    Fade(*_audioSourceMusic, SETTINGS->MaxVolumeMusic);
    _audioSourceMusic->Play();
}

void SoundManager::DeactivateMusic()
{
    if (!std::exchange(_musicIsActive, false))
        return;
    // Muting and stopping wait for the end of the fade, so the music does not break off.
    Fade(*_audioSourceMusic, 0).OnComplete([this] {
        _audioSourceMusic->SetMuted(true);
        _audioSourceMusic->Stop();
    });
}

void SoundManager::ActivateSound()
{
    _audioSourceSound->SetMuted(false);
    Fade(*_audioSourceSound, SETTINGS->MaxVolumeSound);
    // Only unmuted; SetClockState decides whether it ticks.
    _audioSourceClock->SetMuted(false);
}

void SoundManager::DeactivateSound()
{
    // Otherwise a fade still running would go on changing the volume.
    Tween::StopAll(*_audioSourceSound);
    for (AudioSource* source : {_audioSourceSound, _audioSourceClock}) {
        source->SetMuted(true);
        source->Stop();
    }
}

void SoundManager::Awake()
{
    Object().KeepAcrossScenes();
    Container::Bind<SoundManager>(*this);
    Container::Bind<SoundPlayer>(*this);
    _audioSourceMusic = &AddLoop(Object(), SETTINGS->GameplayMusic);
    // Lets the first ActivateMusic fade in from silence.
    _audioSourceMusic->SetVolume(0);
    _audioSourceSound = &Object().Add<AudioSource>();
    _audioSourceClock = &AddLoop(Object(), SETTINGS->Clock);
}

void SoundManager::Play(SoundType soundType)
{
    const std::vector<SoundType>& exempt = SETTINGS->IgnoreForDeley;
    if (std::find(exempt.begin(), exempt.end(), soundType) == exempt.end()) {
        // With a delay of 0.1, a second request after 0.05 seconds is dropped and one after 0.15
        // is played. Each type has its own delay.
        if (_delayedSounds.contains(soundType))
            return;
        StartRoutine(Throttle(soundType));
    }
    _audioSourceSound->PlayOneShot(SETTINGS->SoundsContainer->Sounds[soundType]);
}

Routine SoundManager::Throttle(SoundType soundType)
{
    _delayedSounds.insert(soundType);
    co_await RealSeconds{SETTINGS->MinDeleyForSoundTypes};
    _delayedSounds.erase(soundType);
}

Tween SoundManager::Fade(AudioSource& source, float volume)
{
    // Two fades must not drive one volume; the new one starts from wherever the old one left it.
    Tween::StopAll(source);
    return source.Animate(source.Volume(), volume, SETTINGS->DoSoundDuration,
                          [&source](float now) { source.SetVolume(now); });
}
