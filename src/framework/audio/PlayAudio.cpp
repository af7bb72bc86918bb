/*
 * Turns show, hide and click events into named sounds, all sent through one Play that can first
 * drop those whose object is off screen.
 */
#include "framework/audio/PlayAudio.h"

#include "engine/drawing/Camera.h"
#include "framework/utilities/ExtensionMethods.h"

PlayAudio::PlayAudio(Sounds sounds, CallbackList<>* clicked) : _sounds(std::move(sounds))
{
    if (clicked)
        clicked->Subscribe(*this, &PlayAudio::OnClick);
}

void PlayAudio::OnClick() const
{
    if (IsActiveAndEnabled())
        Play(_sounds.onClickSound);
}

void PlayAudio::Play(const std::string& sound) const
{
    // Null when no screen check is wanted or there is no main camera; the sound then plays
    // unchecked.
    const Camera* camera = _sounds.onScreenOnly ? Camera::Main() : nullptr;
    if (!camera || ExtensionMethods::IsOnScreen(*camera, Object().Position()))
        Audio::PlaySound(sound, Audio::ANY_VARIANT, _sounds.type);
}
