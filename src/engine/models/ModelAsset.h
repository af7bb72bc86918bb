#pragma once

#include "engine/models/Clip.h"
#include "engine/models/Emitter.h"
#include "engine/models/Mesh.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct ModelPart {
    std::string Name;
    std::optional<size_t> Parent;
    Vec3 Pivot{0};
    std::shared_ptr<const Mesh> Shape; ///< Empty for a part that only carries others.
};

/// A model built from its file, shared by every object that shows it.
struct ModelAsset {
    const Clip* FindClip(std::string_view name) const;
    std::optional<size_t> FindPart(std::string_view name) const;
    size_t TriangleCount() const;

    /// Writes where each part is for `pose` when the model stands at `root`. Both spans have an entry per part.
    void PlaceParts(const Mat4& root, std::span<const PartPose> pose, std::span<Mat4> transforms) const;

    std::string Name;
    std::vector<ModelPart> Parts; ///< Parents come before their children.
    std::map<std::string, Clip, std::less<>> Clips;
    std::map<std::string, Vec3, std::less<>> Points;
    std::vector<Emitter> Emitters;
    float Shadow = 0;
    float Reach = 0; ///< How far from the origin the shadow, the particles and the moving parts get.
};
