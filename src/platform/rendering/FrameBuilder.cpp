/*
 * Turns the scene into a Frame: the main camera's matrices open the composer, models and particle
 * systems are then culled and handed over mesh by mesh, and the finished frame gets its light and
 * backdrop. Both kinds of object go through Resolve, which looks assets up by name and remembers
 * the names that failed. Particles are worked out from times and seeds, so the builder carries
 * none from frame to frame. The pose and transform vectors are scratch space that AddParts refills
 * for each model.
 */
#include "platform/rendering/FrameBuilder.h"

#include "engine/core/Faults.h"
#include "engine/core/Time.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Model.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/Posing.h"
#include "engine/drawing/Sun.h"

#include <cmath>

namespace {

/// Just above the plazas and yards that models bring with them.
constexpr float SHADOW_LIFT = 0.05F;

// Shared answer for empty and broken names. It lives as long as the program, so a model can keep
// its address.
const ModelAsset NO_MODEL;

Vec3 Rgb(Color color)
{
    return {color.R, color.G, color.B};
}

float LargestScale(const Mat4& transform)
{
    // The first three columns are the transformed axes. Lengths 1, 3 and 2 are compared as 1, 9
    // and 4, and one root gives 3.
    const auto squared = [&](int axis) { return glm::dot(transform[axis], transform[axis]); };
    return std::sqrt(std::max({squared(0), squared(1), squared(2)}));
}

/// Seconds by which scenery at this place runs ahead, so that a sea or a wood does not move in step.
float StaggerAt(Vec3 position)
{
    // Height plays no part: (10, 5, -20) gives |6.1 - 18.6| = 12.5 seconds.
    return std::abs(0.61F * position.x + 0.93F * position.z);
}

} // namespace

Frame FrameBuilder::Build()
{
    const Camera* camera = Camera::Main();
    if (!camera)
        return {.Backdrop = Rgb(Camera::USUAL_BACKGROUND)};

    // Must precede both loops, since it empties the composer and sets the planes that Sees tests.
    _composer.Begin(camera->Projection() * camera->View());
    for (const Model* model : Model::Active())
        Add(*model);
    for (const ParticleSystem* system : ParticleSystem::Active())
        Add(*system);

    Frame frame = _composer.Finish();
    frame.Light = Lighting::AtNight(1 - Sun::Daylight());
    frame.Backdrop = Rgb(camera->Background) * frame.Light.On(UP);
    return frame;
}

void FrameBuilder::Add(const Model& model)
{
    if (!model.Resolved)
        model.Resolved = &Resolve(model.Name());
    const ModelAsset& asset = *model.Resolved;
    const Mat4& root = model.Object().WorldMatrix();
    const Vec3 position = root[3];
    const float scale = LargestScale(root);
    if (!_composer.Sees(position, asset.Reach * scale))
        return;

    // Tint alpha 0.8 and model alpha 0.5 give 0.4, which makes the composer treat the meshes as
    // fading.
    const Look look{.Tint = Vec4(Rgb(model.Tint), Clamp01(model.Tint.A * model.Alpha)),
                    .Emission = Rgb(model.Emission)};
    if (look.Tint.a == 0 || scale == 0)
        return;

    const Animator& animator = model.Animation;
    // Once an animator has been used, its clips must run on exact time, so the stagger is dropped.
    const float stagger = animator.IsUntouched() ? StaggerAt(position) : 0;
    AddParts(model, root, look, stagger);
    if (asset.Shadow > 0)
        _composer.AddShadow({position + UP * SHADOW_LIFT, asset.Shadow * scale, look.Tint.a});

    EmitterRun run;
    for (const Emitter& emitter : asset.Emitters) {
        // A model's own stream has always been flowing; its burst goes off with its clip.
        const double time =
            emitter.IsBurst() ? animator.Now() - animator.Base().StartTime : Time::Now() + emitter.Life() + stagger;
        // Narrowed only after the subtraction, so a burst's short age keeps its precision even
        // when both times are large.
        run.Time = static_cast<float>(time);
        ++run.Seed;
        AddParticles(emitter, run, root, look);
    }
}

void FrameBuilder::AddParts(const Model& model, const Mat4& root, const Look& look, float stagger)
{
    const ModelAsset& asset = *model.Resolved;
    // Assigning resets each entry; a mere resize would let the previous model's pose leak into
    // this one.
    _pose.assign(asset.Parts.size(), {});
    ApplyAnimation(asset, model.Animation, stagger, _pose);
    if (!model.HiddenPart.empty()) {
        if (const auto hidden = asset.FindPart(model.HiddenPart))
            _pose[*hidden].Scale *= model.HiddenPartScale;
    }

    _transforms.resize(asset.Parts.size());
    asset.PlaceParts(root, _pose, _transforms);
    for (size_t i = 0; i < asset.Parts.size(); ++i) {
        // A part shrunk to nothing has three axes of length zero and is not worth an instance.
        if (asset.Parts[i].Shape && LargestScale(_transforms[i]) > 0)
            _composer.AddMesh(asset.Parts[i].Shape, _transforms[i], look.Tint, look.Emission);
    }
}

void FrameBuilder::Add(const ParticleSystem& system)
{
    const std::optional<double> start = system.StartTime();
    if (!start)
        return;

    const ModelAsset& asset = Resolve(system.Effect);
    const Mat4& root = system.Object().WorldMatrix();
    if (!_composer.Sees(root[3], asset.Reach * LargestScale(root)))
        return;

    const auto sinceStart = [&](double time) { return static_cast<float>(time - *start) * system.SimulationSpeed; };
    EmitterRun run{.Time = sinceStart(Time::Now()), .Seed = static_cast<std::uint32_t>(system.Seed())};
    // Uses the same scale as run.Time: at speed 2, a stop 3 seconds after the start becomes 6.
    if (const std::optional<double> stop = system.StopTime())
        run.StopTime = sinceStart(*stop);
    for (const Emitter& emitter : asset.Emitters) {
        ++run.Seed;
        AddParticles(emitter, run, root, {});
    }
}

void FrameBuilder::AddParticles(const Emitter& emitter, const EmitterRun& run, const Mat4& root, const Look& look)
{
    for (int slot = 0; slot < emitter.Count(); ++slot) {
        if (const auto particle = emitter.ParticleAt(slot, run))
            _composer.AddMesh(emitter.Shape(), root * particle->Transform, particle->TintUnder(look.Tint),
                              look.Emission);
    }
}

const ModelAsset& FrameBuilder::Resolve(const ModelName& name)
{
    if (!name || _brokenModels.contains(name.Name))
        return NO_MODEL;
    try {
        return _models.Get(name.Name);
    } catch (const RecordError& error) {
        // Effects are resolved anew each frame, so without this a broken one would be retried and
        // reported every time.
        _brokenModels.insert(name.Name);
        Faults::Report(error.what());
        return NO_MODEL;
    }
}
