/*
 * Adds nodes to the tree's layout, one for each technology.
 */
#include "civilisations/technology/TechnologyTree.h"

#include "framework/utilities/ListSupport.h"

void TechnologyTree::SetTechnology(const TechnologyInfo* technology, std::vector<const TechnologyInfo*> outputs,
                                   Vec3 position)
{
    TreeElementData element{technology, position, std::move(outputs)};
    // Equality looks at Self alone, so a repeat with another position or other outputs is dropped.
    if (!Contains(TreeElements, element))
        TreeElements.push_back(std::move(element));
}
