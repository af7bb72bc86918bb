/*
 * Shows a button for each technology that no node carries, and hands the pressed one to the tree
 * manager. The manager gives back technologies through AddTechnology and takes them out through
 * RemoveTechnology, so the list and the nodes stay in step.
 */
#include "devtools/treeeditor/TechnologySelectorTool.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "devtools/controls/DevButtons.h"
#include "devtools/treeeditor/TechnologyTreeCreationManager.h"

void TechnologySelectorTool::Awake()
{
    // The tool edits its own vector of pointers, so the shared container keeps its full list.
    _notSelctedTecnoligies = GlobalSOContainer::Instance().TechnologiesContainer->TechnologyInfos;
}

void TechnologySelectorTool::UpdateList()
{
    // Every child of this parent is destroyed on a rebuild, so it must hold nothing but the
    // entries. childItems returns a list by value, which stays stable during the loop.
    for (QQuickItem* entry : _technoligiesParent->childItems())
        Destroy(*entry);
    for (const TechnologyInfo* technology : _notSelctedTecnoligies) {
        SimpleButton& entry =
            AddDevButton(*_technoligiesParent, fmt::format("assign{}", EnumName(technology->Type)),
                         technology->NameLocale(), [this, technology] { SelectTechnology(*technology); });
        entry.SetSprite(technology->Icon);
        entry.setWidth(_technoligiesParent->width());
    }
}

void TechnologySelectorTool::RemoveTechnology(const TechnologyInfo& technology)
{
    // Matches by address, not by content. A technology that is not listed leaves the vector as it
    // was.
    std::erase(_notSelctedTecnoligies, &technology);
    UpdateList();
}

void TechnologySelectorTool::SelectTechnology(const TechnologyInfo& technology)
{
    // With no node selected the manager returns false and the technology stays listed. On success
    // the rebuild also shows the node's former technology, which the manager added without a
    // refresh.
    if (_technologyTreeCreationManager->TrySelectTechnology(technology))
        RemoveTechnology(technology);
}
