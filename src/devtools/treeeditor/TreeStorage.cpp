/*
 * Moves the technology tree between its asset and the editor. Loading clears the editor, makes the
 * nodes and then joins them; saving builds a new tree from the nodes, writes it if its text
 * differs, and then replaces the asset in memory. Technologies identify the nodes in storage, so a
 * node without one cannot be stored.
 */
#include "devtools/treeeditor/TreeStorage.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/technology/TechnologyElement.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "civilisations/technology/TechnologyTree.h"
#include "civilisations/technology/TreeElement.h"
#include "devtools/treeeditor/TechnologyTreeCreationManager.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"

namespace {

TechnologyTree& Asset()
{
    return *GlobalSOContainer::Instance().TechnologyTree;
}

const TechnologyInfo* TechnologyOn(const TreeElement* node)
{
    return node->TechnologyElement().TechnologyInfo();
}

/// One node to a line, so that a change reads well.
std::string FileText(const TechnologyTree& tree)
{
    std::vector<std::string> lines;
    lines.reserve(tree.TreeElements.size());
    for (const TreeElementData& entry : tree.TreeElements)
        lines.push_back("    " + ToJson(entry, JsonLayout::Compact, Dialect::Content));
    // Doubled braces are fmt's way to print single ones.
    return fmt::format("{{\n  \"TreeElements\": [\n{}\n  ]\n}}\n", fmt::join(lines, ",\n"));
}

} // namespace

void TreeLoad::Load(TechnologyTreeCreationManager& editor)
{
    // Nodes returns a vector by value, so destroying nodes does not disturb the loop.
    for (const TreeElement* node : editor.Nodes())
        editor.DetroyTechnology(node->TechnologyElement());

    SerializableDictionary<const TechnologyInfo*, TreeElement*> nodes;
    for (const TreeElementData& entry : Asset().TreeElements)
        nodes.Add(entry.Self, &editor.CreateElement(entry.Position, *entry.Self).TreeElement());
    // Lines need a second pass, because an entry may name an output that comes later in the list
    // and has no node during the first.
    for (const TreeElementData& entry : Asset().TreeElements) {
        for (const TechnologyInfo* output : entry.Outputs)
            editor.CreateConnection(*nodes[entry.Self], *nodes[output]);
    }
}

int TreeSave::Save(const std::vector<TreeElement*>& nodes)
{
    TechnologyTree tree;
    for (const TreeElement* node : nodes) {
        std::vector<const TechnologyInfo*> outputs;
        std::ranges::transform(node->GetOutputs(), std::back_inserter(outputs), TechnologyOn);
        // Outputs without a technology come out of the transform as null. They are dropped, and
        // the lines to them are not stored.
        std::erase(outputs, nullptr);
        if (TechnologyOn(node))
            tree.SetTechnology(TechnologyOn(node), std::move(outputs), node->Position());
    }

    const std::string text = FileText(tree);
    // Comparing the finished texts leaves the file untouched when nothing has changed.
    if (text != FileText(Asset()))
        WriteFileAtomically(Resources::ContentFolder() / Assets::FileOf(Assets::NameOf(&Asset())), text);
    // Comes after the write, so a throw leaves the old asset in place and the next save still sees
    // a difference. Assigning into the same object keeps its address, by which NameOf finds it.
    Asset() = std::move(tree);
    // Counts the nodes whose technology is null: five nodes, two of them without one, give 2.
    return static_cast<int>(std::ranges::count(nodes, nullptr, TechnologyOn));
}
