/*
 * Takes one icon through a chain in which each step starts the next: a delay, the jump, the flight
 * and the arrival. The destination is held by a handle and checked again at each later use, since
 * it may be destroyed while the icon is on its way.
 */
#include "framework/ui/flight/UIResVFXAsync.h"

#include "engine/core/Random.h"
#include "framework/audio/Audio.h"

#include <glm/gtx/spline.hpp>

namespace {

constexpr float JUMP_SECONDS = 0.35F;
constexpr float JUMP_GROWTH = 1.5F;
constexpr float PUNCH_SECONDS = 0.1F;
constexpr float PUNCH_SIZE = 0.1F;
constexpr int PUNCH_VIBRATIONS = 10;

Vec2 CurveThrough(Vec2 from, Vec2 middle, Vec2 to, float progress)
{
    // Two spline segments meet at the middle point: progress 0.25 is halfway through the first,
    // 0.75 halfway through the second. The outer points are given twice, as the path has no
    // neighbours beyond them.
    return progress < 0.5F ? glm::catmullRom(from, from, middle, to, 2 * progress)
                           : glm::catmullRom(from, middle, to, to, 2 * progress - 1);
}

void Bump(Widget& counter)
{
    // Icons can arrive faster than a punch lasts. Stopping the old one and resetting the scale
    // keeps the counter from being left at an in-between size.
    Tween::StopAll(counter);
    counter.setScale(1);
    counter
        .Animate(
            PUNCH_SECONDS,
            [&counter](float progress) { counter.setScale(1 + PUNCH_SIZE * Punch(progress, PUNCH_VIBRATIONS, 1)); })
        .SetEase(Ease::Linear);
}

} // namespace

void UIResVFXAsync::SetDistort(int index, Widget& destination, Widget* bunch, std::function<void()> onComplete)
{
    _destination = &destination;
    m_bunch = bunch;
    m_onCompleteAction = std::move(onComplete);
    setVisible(false);
    // With the default delay of 0.08, the icon with index 3 stays hidden for 0.24 s.
    Invoke(_smallDelay * static_cast<float>(index), [this] { JumpOut(); });
}

void UIResVFXAsync::JumpOut()
{
    setVisible(true);
    const Vec2 range = FromQt(*_distortRange);
    const Vec2 offset{Random::Looks().Range(-range.x, range.x), Random::Looks().Range(-range.y, range.y)};
    TweenPosition(*this, FromQt(position()) + offset, JUMP_SECONDS).SetEase(Ease::OutSine);
    // The flight hangs on this tween and not on the move, so _distortDuration decides when it
    // begins.
    TweenScale(*this, JUMP_GROWTH * static_cast<float>(scale()), _distortDuration)
        .SetEase(Ease::OutCirc)
        .OnComplete([this] { Fly(); });
}

void UIResVFXAsync::Fly()
{
    const Vec2 from = CentreOf(*this);
    // Without a destination the path ends where it began, and Arrive still follows to clean up.
    const Vec2 to = _destination ? CentreOf(*_destination) : from;
    const Vec2 middle = (from + to) / 2.0F + FromQt(*_middlePointOffset);
    Animate(_pathDuration, [=, this](float progress) {
        PlaceCentre(*this, CurveThrough(from, middle, to, progress));
    }).SetEase(Ease::Linear);
    TweenScale(*this, _endScale, _pathDuration).OnComplete([this] { Arrive(); });
}

void UIResVFXAsync::Arrive()
{
    if (_destination)
        Bump(*_destination);
    if (m_onCompleteAction)
        m_onCompleteAction();
    if (!_audioSound->isEmpty())
        Audio::PlaySound(_audioSound->toStdString(), Audio::ANY_VARIANT);
    // Comes last, as it ends this icon too, either directly or together with its bunch.
    m_bunch ? m_bunch->Destroy() : Destroy();
}
