/*
 * Keeps a single tool active among the listed ones and lets other code ask for its type without
 * holding the manager, through the container it binds itself to in Start.
 */
#include "devtools/treeeditor/EditorTool.h"

#include "engine/core/Container.h"

EditorToolType ToolManager::SelectedToolType()
{
    // Without a bound manager the answer is None, the same as before the first tool is chosen.
    const ToolManager* manager = Container::Find<ToolManager>();
    return manager ? manager->_selected : EditorToolType::None;
}

void ToolManager::Start()
{
    Container::Bind<ToolManager>(*this);
    for (EditorTool* tool : _tools)
        tool->Button().Clicked.Subscribe(*this, [this, tool] { SelectTool(*tool); });
}

void ToolManager::SelectTool(EditorTool& tool)
{
    for (EditorTool* other : _tools)
        other->SetActive(other == &tool);
    _selected = tool.GetToolType();
}
