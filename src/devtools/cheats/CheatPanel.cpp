/*
 * Builds the cheat panel on the pause screen and gives each tool a page of its own. A tab's click
 * goes to Toggle, which leaves at most one page open.
 */
#include "devtools/cheats/CheatPanel.h"

#include "devtools/cheats/DevGetTool.h"
#include "devtools/cheats/RealmCheats.h"
#include "devtools/cheats/SelectionCheats.h"
#include "devtools/controls/DevButtons.h"
#include "devtools/mode/DevModController.h"
#include "interface/pause/PausePanel.h"

namespace {

constexpr qreal TAB_WIDTH = 76;

} // namespace

void CheatPanel::Install(SceneObject& scene)
{
    if (!DevModController::Instance())
        return;

    auto& panel = UiRoot::Create<CheatPanel>("CheatPanel", Container::Resolve<PausePanel>().Screen());
    // DevGetTool goes in ahead of the tools, which use it to turn a dropdown's value into a
    // civilisation.
    SceneObject& tools = scene.Install<DevGetTool>("Cheats").Object();
    tools.Add<WalletTool>(panel.AddPage("Wallet"));
    tools.Add<AddStatusTool>(panel.AddPage("Status"));
    tools.Add<EventTool>(panel.AddPage("Event"));
    tools.Add<PauseTool>(panel.AddPage("Fog"));
    tools.Add<SpawnTool>(panel.AddPage("Spawn"));
    tools.Add<UnitTool>(panel.AddPage("Unit"));
    tools.Add<OccupateCityTool>(panel.AddPage("City"));
    tools.Add<LootTool>(panel.AddPage("Loot"));
}

CheatPage& CheatPanel::AddPage(std::string_view title)
{
    auto& page = UiRoot::Create<CheatPage>("CheatPage", *_pages);
    AddDevButton(*_tabs, fmt::format("cheat{}", title), title, [this, &page] { Toggle(page); }).setWidth(TAB_WIDTH);
    return page;
}

void CheatPanel::Toggle(CheatPage& page)
{
    // Read before the loop, which hides this page too. Read afterwards it would be false every
    // time, and a second click on the tab could not close the page.
    const bool wasOpen = page.isVisible();
    for (QQuickItem* other : _pages->childItems())
        other->setVisible(false);
    page.setVisible(!wasOpen);
}
