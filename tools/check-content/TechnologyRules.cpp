/*
 * Checks that the technologies and their tree fit together, so that each technology can be reached
 * and learnt. CheckTechnologies first matches the enum, the list and the tree's nodes against each
 * other, then looks at the nodes one by one, then at the tree as a whole for cycles. Last come the
 * start lists of the cultures and epochs, which must name technologies that have a node.
 */
#include "check-content/Rules.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cultures/Fractions.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "civilisations/technology/TechnologyTree.h"
#include "framework/utilities/ListSupport.h"
#include "session/setup/SessionSettingsContainer.h"

namespace {

bool HasNode(const TechnologyTree& tree, const TechnologyInfo* technology)
{
    // The probe carries no links, so this relies on nodes being equal when their technologies are.
    // If equality took in the links as well, a node with outputs would not be found.
    return Contains(tree.TreeElements, TreeElementData{technology, {}, {}});
}

bool OpensSomething(const TechnologyInfo& technology)
{
    return !technology.Units.empty() || !technology.CellImprovments.empty() || !technology.Infos.empty();
}

void CheckNodes(const TechnologyTree& tree, Findings& findings)
{
    for (const TreeElementData& node : tree.TreeElements) {
        // The checks below read through Self, so a node without a technology is reported and left.
        if (!node.Self) {
            findings.Add(PlaceOf(tree), "a node has no technology");
            continue;
        }
        const std::string_view name = EnumName(node.Self->Type);
        // The node counts itself, so 1 means that it is the only one. With two nodes for a
        // technology, the count is 2 at both of them.
        findings.Require(std::ranges::count(tree.TreeElements, node) == 1, PlaceOf(tree), "{} has several nodes", name);
        findings.Require(OpensSomething(*node.Self) || !node.Outputs.empty(), PlaceOf(*node.Self),
                         "it opens nothing and leads nowhere");
        // The tree screen refuses the line, so the node would keep an input that it never has.
        findings.Require(!Contains(node.Outputs, node.Self), PlaceOf(tree), "{} leads to itself, a cycle of one", name);
        for (const TechnologyInfo* output : node.Outputs)
            findings.Require(HasNode(tree, output), PlaceOf(tree), "{} leads to a technology without a node", name);
    }
}

/// Learns whatever has nothing unlearnt leading to it, for as long as there is any. Only a cycle is left over.
void CheckForCycles(const TechnologyTree& tree, Findings& findings)
{
    // A copy, since learning a technology erases its node and the tree itself must stay whole.
    std::vector<TreeElementData> unlearnt = tree.TreeElements;
    const auto isAvailable = [&unlearnt](const TreeElementData& node) {
        return std::ranges::none_of(unlearnt,
                                    [&node](const auto& other) { return Contains(other.Outputs, node.Self); });
    };
    while (!unlearnt.empty()) {
        const auto next = std::ranges::find_if(unlearnt, isAvailable);
        // Each pass erases a node or returns, so the loop ends. The count takes in what hangs
        // behind a cycle too: if A and B lead to each other and B also leads to C, none is
        // available and 3 are reported.
        if (next == unlearnt.end()) {
            findings.Add(PlaceOf(tree), "a cycle keeps {} technologies from being learnt", unlearnt.size());
            return;
        }
        unlearnt.erase(next);
    }
}

void CheckStartList(const std::vector<const TechnologyInfo*>& technologies, const std::string& place,
                    const TechnologyTree& tree, Findings& findings)
{
    for (const TechnologyInfo* technology : technologies)
        findings.Require(HasNode(tree, technology), place, "the start technology {} has no node",
                         EnumName(technology->Type));
}

} // namespace

void CheckTechnologies(const GlobalSOContainer& settings, Findings& findings)
{
    const TechnologyTree& tree = *settings.TechnologyTree;
    const std::vector<const TechnologyInfo*>& all = settings.TechnologiesContainer->TechnologyInfos;
    for (const TechnologyType type : EnumValues<TechnologyType>()) {
        // A count of exactly 1 catches both a technology left out and one listed twice.
        findings.Require(type == TechnologyType::None || std::ranges::count(all, type, &TechnologyInfo::Type) == 1,
                         PlaceOf(*settings.TechnologiesContainer), "it must list {} once", EnumName(type));
    }
    for (const TechnologyInfo* technology : all)
        findings.Require(HasNode(tree, technology), PlaceOf(*technology), "it has no node in the tree");

    CheckNodes(tree, findings);
    CheckForCycles(tree, findings);
    for (const auto& [type, culture] : settings.Cultures->CulturesContainer)
        CheckStartList(culture->StartTechnologies, PlaceOf(*culture), tree, findings);
    for (const StartInfo& epoch : settings.CurrentSessionSettings->StartInfos())
        CheckStartList(epoch.Technologies, PlaceOf(*settings.CurrentSessionSettings), tree, findings);
}
