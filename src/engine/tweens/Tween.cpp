/*
 * Runs the started tweens from one list. The list owns each State and a Tween only refers to it
 * weakly, so a setter does nothing once the state is dropped. AdvanceAll moves the running states
 * on by the time of one frame, then drops those that are over or have lost their owner or target.
 */
#include "engine/tweens/Tween.h"

#include "engine/core/EngineStatic.h"
#include "engine/core/Faults.h"
#include "engine/core/Time.h"

#include <cmath>
#include <numbers>
#include <vector>

struct Tween::State {
    Life Owner;
    Life Target;
    float Duration = 0;
    std::function<void(float)> Apply;
    std::function<void()> Completed;
    Ease Curve = Ease::OutQuad;
    float Elapsed = 0; ///< Negative during the delay.
    bool IsRealTime = false;
    bool IsLooped = false;
    bool IsOver = false;

    bool IsRunning() const { return !IsOver && Owner && Target; }

    void Advance()
    {
        constexpr float TOLERANCE = 1e-5F;
        Elapsed += IsRealTime ? Time::RealDelta() : Time::Delta();
        if (Elapsed < 0)
            return;
        // Keeps the overshoot: with a duration of 2, an elapsed 2.1 goes on at 0.1.
        if (IsLooped && Duration > 0)
            Elapsed = std::fmod(Elapsed, Duration);
        // Summed frame times can fall just short, so 0.999995 of 1 second counts as over.
        IsOver = !IsLooped && Elapsed + TOLERANCE >= Duration;
        // The last call gets exactly 1, which also spares a duration of zero the division.
        Apply(IsOver ? 1 : Eased(Curve, Elapsed / Duration));
        // Apply may have ended the owner, so it is tested again.
        if (IsOver && Completed && Owner)
            Completed();
    }
};

namespace {

EngineStatic<std::vector<std::shared_ptr<Tween::State>>> tweens;

} // namespace

Tween Tween::Start(const Mortal& owner, const Mortal& target, float seconds, std::function<void(float)> apply)
{
    Tween tween;
    tween._state = tweens->emplace_back(
        std::make_shared<State>(State{owner.GetLife(), target.GetLife(), seconds, std::move(apply)}));
    return tween;
}

void Tween::StopAll(const Mortal& target)
{
    const Life life = target.GetLife();
    // This only marks, so it can be called from a tween's own callback; AdvanceAll does the
    // removing.
    for (const auto& tween : *tweens)
        tween->IsOver |= tween->Target == life;
}

template <class Change>
Tween Tween::With(Change change) const
{
    if (const auto state = _state.lock())
        change(*state);
    return *this;
}

Tween Tween::SetEase(Ease ease) const
{
    return With([ease](State& state) { state.Curve = ease; });
}

Tween Tween::SetDelay(float seconds) const
{
    return With([seconds](State& state) { state.Elapsed = -seconds; });
}

Tween Tween::InRealTime() const
{
    return With([](State& state) { state.IsRealTime = true; });
}

Tween Tween::Looped() const
{
    return With([](State& state) { state.IsLooped = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    return With([&callback](State& state) { state.Completed = std::move(callback); });
}

bool Tween::IsRunning() const
{
    const auto state = _state.lock();
    return state && state->IsRunning();
}

void Tween::Stop() const
{
    With([](State& state) { state.IsOver = true; });
}

void Tween::AdvanceAll()
{
    // Callbacks may start tweens. Those wait for the next call, and an index survives the growth
    // of the vector.
    const size_t count = tweens->size();
    for (size_t i = 0; i < count; ++i) {
        State& tween = *(*tweens)[i];
        if (tween.IsRunning())
            Faults::Contain([&tween] { tween.Advance(); });
    }
    std::erase_if(*tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

float Punch(float progress, int vibrations, float elasticity)
{
    // With 2 vibrations, a progress of 0.25 gives 0.75. At 0.75 the swing is -1, and an elasticity
    // of 0.5 makes it -0.125.
    const float swing = std::sin(progress * std::numbers::pi_v<float> * static_cast<float>(vibrations));
    return (1 - progress) * (swing < 0 ? swing * elasticity : swing);
}
