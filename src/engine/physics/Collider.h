#pragma once

#include "engine/scene/Listed.h"

#include <cstdint>
#include <optional>

/// A simple solid for ray casts. It follows its object's position, but neither turns nor scales with it.
class Collider final : public Listed<Collider> {
public:
    enum class Shape {
        Box,
        HexPrism, ///< With its points on Z; the size's x is its width across the flats.
    };

    Collider(Shape shape, Vec3 centre, Vec3 size) : _shape(shape), _centre(centre), _size(size) {}

    /// The nearest active collider on the ray whose object's layer has its bit in the mask.
    static Collider* Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask = ~0U);

    Vec3 Centre() const { return Object().Position() + _centre; }
    void SetBounds(Vec3 centre, Vec3 size);

private:
    std::optional<float> DistanceAlong(const Ray& ray) const;

    Shape _shape;
    Vec3 _centre;
    Vec3 _size;
};
