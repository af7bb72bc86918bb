#include "engine/drawing/Posing.h"

namespace {

constexpr float FADE_SECONDS = 0.12F;

/// A playback's clip and how far it has got.
struct RunningClip {
    RunningClip(const ModelAsset& model, const Animator::Playback& playback, double now)
        : Motion(playback.Clip.empty() ? nullptr : model.FindClip(playback.Clip)),
          Age(static_cast<float>(now - playback.StartTime)),
          Time(Motion ? Age + playback.StartShare * Motion->Length() : 0)
    {}

    float FadeIn() const { return Clamp01(Age / FADE_SECONDS); }

    /// A clip that is over gives the model back gradually.
    float FadeOut() const { return Motion->IsOver(Time) ? Clamp01(1 - (Time - Motion->Length()) / FADE_SECONDS) : 1; }

    void Blend(std::span<PartPose> pose, float weight) const
    {
        if (Motion && weight * FadeOut() > 0)
            Motion->Blend(pose, Time, weight * FadeOut());
    }

    /// Also brings the parts that the clip does not move to rest.
    void Replace(std::span<PartPose> pose, float weight) const
    {
        std::vector<PartPose> own(pose.size());
        Blend(own, 1);
        for (size_t i = 0; i < pose.size(); ++i)
            pose[i].MoveTowards(own[i], weight);
    }

    const Clip* Motion;
    float Age;
    float Time;
};

} // namespace

void ApplyAnimation(const ModelAsset& model, const Animator& animator, float stagger, std::span<PartPose> pose)
{
    if (model.Clips.empty())
        return;

    const double now = animator.Now();
    RunningClip base(model, animator.Base(), now);
    if (base.Motion && base.Motion->Loops())
        base.Time += stagger;
    if (base.FadeIn() < 1 && animator.PreviousBase().Clip != animator.Base().Clip &&
        !animator.PreviousBase().Clip.empty()) {
        RunningClip(model, animator.PreviousBase(), now).Blend(pose, 1);
        base.Replace(pose, base.FadeIn());
    } else {
        base.Blend(pose, 1);
    }

    // An action that holds its last pose stills the whole model: the fallen do not go on breathing.
    const RunningClip action(model, animator.Action(), now);
    if (action.Motion && action.Motion->Holds())
        action.Replace(pose, action.FadeIn());
    else
        action.Blend(pose, action.FadeIn());

    const RunningClip overlay(model, animator.Overlay(), now);
    overlay.Blend(pose, overlay.FadeIn() * Clamp01(animator.OverlayWeight));
}
