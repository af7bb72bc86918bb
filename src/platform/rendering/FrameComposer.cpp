/*
 * Sorts the meshes of a frame into one pile per mesh, then lays the piles end to end as batches
 * over a single instance array. A frame runs from Begin through Sees and the Add calls to Finish,
 * which moves the result out.
 */
#include "platform/rendering/FrameComposer.h"

#include <algorithm>

void FrameComposer::Begin(const Mat4& viewProjection)
{
    _frame = {.ViewProjection = viewProjection};
    for (Pile& pile : _piles) {
        pile.Solid.clear();
        pile.Fading.clear();
    }

    const Mat4 rows = glm::transpose(viewProjection);
    // A point is in view while x and y lie between -w and w; depth is not tested.
    _sides = {rows[3] - rows[1], rows[3] + rows[1], rows[3] - rows[0], rows[3] + rows[0]};
    for (Vec4& side : _sides)
        side /= glm::length(Vec3(side));
}

bool FrameComposer::Sees(Vec3 center, float radius) const
{
    // With radius 2, a centre 1.5 outside a plane still counts as seen, one 3 outside does not.
    return std::ranges::all_of(_sides, [&](Vec4 side) { return glm::dot(Vec3(side), center) + side.w > -radius; });
}

void FrameComposer::AddMesh(const std::shared_ptr<const Mesh>& mesh, const Mat4& transform, Vec4 tint, Vec3 emission)
{
    // The size before push_back is the index the new pile will get.
    const auto [entry, isNew] = _pileOf.try_emplace(mesh.get(), _piles.size());
    if (isNew)
        _piles.push_back({.Shape = mesh});

    Pile& pile = _piles[entry->second];
    (tint.a < 1 ? pile.Fading : pile.Solid).push_back({.Transform = transform, .Tint = tint, .Emission = emission});
}

Frame FrameComposer::Finish()
{
    size_t count = 0;
    for (const Pile& pile : _piles)
        count += pile.Solid.size() + pile.Fading.size();
    _frame.Instances.reserve(count);

    for (const Pile& pile : _piles) {
        AddBatch(pile, pile.Solid, false);
        AddBatch(pile, pile.Fading, true);
    }
    return std::move(_frame);
}

void FrameComposer::AddBatch(const Pile& pile, const std::vector<MeshInstance>& instances, bool isFading)
{
    if (instances.empty())
        return;
    // FirstInstance must be read before the insert below.
    _frame.Batches.push_back({.Shape = pile.Shape,
                              .FirstInstance = _frame.Instances.size(),
                              .InstanceCount = instances.size(),
                              .IsFading = isFading});
    _frame.Instances.insert(_frame.Instances.end(), instances.begin(), instances.end());
}
