#pragma once

#include "civilisations/technology/TechnologyInfo.h"
#include "engine/maths/Maths.h"

/// One node of the tree's layout. It is known by its technology alone.
struct TreeElementData {
    const TechnologyInfo* Self = nullptr;
    Vec3 Position{0};                           ///< In interface units.
    std::vector<const TechnologyInfo*> Outputs; ///< What it leads to.

    bool operator==(const TreeElementData& other) const { return Self == other.Self; }
};
BOOST_DESCRIBE_STRUCT(TreeElementData, (), (Self, Position, Outputs))

/// The layout of the human's technology tree. Only the tree editor changes it.
struct TechnologyTree {
    std::vector<TreeElementData> TreeElements;

    void Clear() { TreeElements.clear(); }
    /// Does nothing for a technology that already has a node.
    void SetTechnology(const TechnologyInfo* technology, std::vector<const TechnologyInfo*> outputs, Vec3 position);
};
BOOST_DESCRIBE_STRUCT(TechnologyTree, (), (TreeElements))
