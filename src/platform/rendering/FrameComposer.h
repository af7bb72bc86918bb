#pragma once

#include "engine/models/Mesh.h"
#include "platform/rendering/Frame.h"

#include <array>
#include <unordered_map>

/// Gathers the meshes of one frame after another into batches.
class FrameComposer {
public:
    void Begin(const Mat4& viewProjection);

    /// Whether a sphere reaches into the view.
    bool Sees(Vec3 center, float radius) const;

    void AddMesh(const std::shared_ptr<const Mesh>& mesh, const Mat4& transform, Vec4 tint, Vec3 emission);
    void AddShadow(const BlobShadow& shadow) { _frame.Shadows.push_back(shadow); }

    Frame Finish();

private:
    /// The copies of one mesh. Piles outlive the frame, which keeps their memory and a steady drawing order.
    struct Pile {
        std::shared_ptr<const Mesh> Shape;
        std::vector<MeshInstance> Solid;
        std::vector<MeshInstance> Fading;
    };

    void AddBatch(const Pile& pile, const std::vector<MeshInstance>& instances, bool isFading);

    Frame _frame;
    std::array<Vec4, 4> _sides{}; ///< The planes around the view, facing inwards.
    std::vector<Pile> _piles;
    std::unordered_map<const Mesh*, size_t> _pileOf;
};
