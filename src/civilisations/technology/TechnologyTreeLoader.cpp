/*
 * Turns the stored layout into scene nodes and lines, then hands the nodes to
 * PlayerTechnologyTree, which unlocks the first of them.
 */
#include "civilisations/technology/TechnologyTreeLoader.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/technology/PlayerTechnologyTree.h"
#include "civilisations/technology/TechnologyElement.h"
#include "civilisations/technology/TechnologyTree.h"
#include "civilisations/technology/TreeConnection.h"
#include "engine/records/SerializableDictionary.h"

void TechnologyTreeLoader::Load()
{
    const std::vector<TreeElementData>& layout = _globalSOContainer->TechnologyTree->TreeElements;
    std::vector<TechnologyElement*> elements;
    SerializableDictionary<const TechnologyInfo*, TreeElement*> nodes;
    for (const TreeElementData& entry : layout) {
        TechnologyElement& element = TechnologyElement::Create(_playerTree->Object(), entry.Position);
        element.SetTechnologyInfo(*entry.Self, false);
        elements.push_back(&element);
        nodes.Add(entry.Self, &element.TreeElement());
    }

    // A second pass is needed because an entry may lead to one further down the layout, whose node
    // the first pass would not have made yet.
    for (const TreeElementData& entry : layout) {
        for (const TechnologyInfo* output : entry.Outputs)
            CreateConnection(*nodes[entry.Self], *nodes[output]);
    }

    // Must come after the lines: Initialize takes a node with no inputs for a root, so without
    // them it would learn the whole tree.
    _playerTree->Initialize(std::move(elements));
    DestroyComponent();
}

void TechnologyTreeLoader::CreateConnection(TreeElement& start, TreeElement& end)
{
    TreeConnection::Create(_playerTree->Object(), start, end);
}
