#pragma once

#include "engine/assets/Sprite.h"
#include "engine/models/ModelAsset.h"
#include "engine/models/ModelLibrary.h"
#include "platform/rendering/FrameComposer.h"

#include <set>

class Model;
class ParticleSystem;

/// Reads what the main camera sees out of the scene.
class FrameBuilder {
public:
    /// The library must outlive the builder and the scene's models.
    explicit FrameBuilder(ModelLibrary& models) : _models(models) {}

    /// A model that cannot be built is left out, and is a fault the first time.
    Frame Build();

private:
    /// How an object colours its meshes.
    struct Look {
        Vec4 Tint{1};
        Vec3 Emission{0};
    };

    void Add(const Model& model);
    void Add(const ParticleSystem& system);
    void AddParts(const Model& model, const Mat4& root, const Look& look, float stagger);
    void AddParticles(const Emitter& emitter, const EmitterRun& run, const Mat4& root, const Look& look);
    const ModelAsset& Resolve(const ModelName& name);

    ModelLibrary& _models;
    std::set<std::string> _brokenModels;
    FrameComposer _composer;
    std::vector<PartPose> _pose;
    std::vector<Mat4> _transforms;
};
