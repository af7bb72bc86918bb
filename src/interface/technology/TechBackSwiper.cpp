/*
 * Fades the incoming picture in over the resting one, then gives the resting one the same picture
 * and makes the incoming one transparent, ready for the next fade.
 */
#include "interface/technology/TechBackSwiper.h"

void TechBackSwiper::Swipe(const Sprite& picture)
{
    if (!_fade.IsRunning())
        _incoming->SetSprite(picture);
    _fade.Stop();
    _fade = TweenOpacity(*_incoming, 1, static_cast<float>(_fadeDuration)).OnComplete([this, picture] {
        SetAtOnce(picture);
    });
}

void TechBackSwiper::SetAtOnce(const Sprite& picture)
{
    _fade.Stop();
    _resting->SetSprite(picture);
    _incoming->setOpacity(0);
}
