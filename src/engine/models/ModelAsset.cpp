#include "engine/models/ModelAsset.h"

#include "engine/models/Placement.h"

const Clip* ModelAsset::FindClip(std::string_view name) const
{
    const auto found = Clips.find(name);
    return found == Clips.end() ? nullptr : &found->second;
}

std::optional<size_t> ModelAsset::FindPart(std::string_view name) const
{
    for (size_t i = 0; i < Parts.size(); ++i) {
        if (Parts[i].Name == name)
            return i;
    }
    return std::nullopt;
}

size_t ModelAsset::TriangleCount() const
{
    size_t count = 0;
    for (const ModelPart& part : Parts)
        count += part.Shape ? part.Shape->TriangleCount() : 0;
    for (const Emitter& emitter : Emitters)
        count += emitter.Shape()->TriangleCount() * static_cast<size_t>(emitter.Count());
    return count;
}

void ModelAsset::PlaceParts(const Mat4& root, std::span<const PartPose> pose, std::span<Mat4> transforms) const
{
    for (size_t i = 0; i < Parts.size(); ++i) {
        const ModelPart& part = Parts[i];
        transforms[i] = part.Parent ? transforms[*part.Parent] : root;
        if (pose[i] == PartPose{})
            continue;

        Mat4 offset = Placement(part.Pivot + pose[i].Move, pose[i].Turn, pose[i].Scale);
        offset[3] = offset * Vec4(-part.Pivot, 1);
        transforms[i] *= offset;
    }
}
