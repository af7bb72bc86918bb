#pragma once

#include "engine/models/Mesh.h"
#include "engine/models/ModelRecord.h"

#include <vector>

/// The surface of a shape of any kind but `Model`, at its size, about the origin.
/// Throws std::invalid_argument when the record describes no surface.
std::vector<Facet> PrimitiveFacets(const ShapeRecord& shape, const Paint& paint);

/// Shades, roughens, places and repeats a surface as the record asks.
/// Throws std::invalid_argument for a count below 1.
std::vector<Facet> ArrangeFacets(std::vector<Facet> facets, const ShapeRecord& shape);

/// Mirroring keeps the outside out.
void TransformFacets(std::span<Facet> facets, const Mat4& transform);
