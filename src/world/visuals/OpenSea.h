#pragma once

#include "engine/scene/Component.h"

#include <span>

class HexNeighbor;

/// The water that every map lies in. Ripples run over it around the map, and the fog of the hexes at the map's edge
/// reaches out over it, so that neither the sea's life nor the clouds end where the hexes do.
class OpenSea final : public Component {
public:
    /// Lays the ripples and the fog around the hexes of a map just built, in place of those of the last map.
    void Surround(std::span<HexNeighbor* const> hexes);

private:
    void Awake() override;

    Handle<SceneObject> _surroundings;
};
