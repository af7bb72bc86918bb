/*
 * Runs the tree editor: each node gets a scene element, a drawer on the panel and a click layer,
 * with _drawers leading from element to drawer. Clicks come back to Click, where the selected tool
 * decides between selecting and joining. A technology leaves the selector's list when a node takes
 * it and returns when the node gives it up. Load and Save pass the tree through TreeLoad and
 * TreeSave and report in _status.
 */
#include "devtools/treeeditor/TechnologyTreeCreationManager.h"

#include "civilisations/technology/TechnologyElement.h"
#include "civilisations/technology/TreeConnection.h"
#include "civilisations/technology/TreeElement.h"
#include "devtools/treeeditor/TreeElementClick.h"
#include "devtools/treeeditor/TreeStorage.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "framework/ui/base/UiRoot.h"
#include "framework/ui/lines/LineBetweenObjects.h"
#include "interface/technology/TechnologyElementDrawer.h"

namespace {

constexpr std::string_view ADD_NODE_KEY = "N";

} // namespace

void TechnologyTreeCreationManager::Awake()
{
    // Bound in Awake because Start already loads the tree, and the click layers made for its nodes
    // have this manager injected.
    Container::Bind<TechnologyTreeCreationManager>(*this);
    _tree = &SceneObject::Create("Tree");
    _addButton->Clicked.Subscribe(*this, [this] { CreateElement(CentreOf(*this)); });
    _loadButton->Clicked.Subscribe(*this, &TechnologyTreeCreationManager::Load);
    _saveButton->Clicked.Subscribe(*this, &TechnologyTreeCreationManager::Save);
    Input::Get().KeyPressed.Subscribe(*this, [this](const std::string& key) {
        if (key == ADD_NODE_KEY)
            CreateElement(Input::Get().Pointer);
    });
}

void TechnologyTreeCreationManager::Start()
{
    // From an empty panel, one press of Save would wipe the tree.
    Load();
}

TechnologyElement& TechnologyTreeCreationManager::CreateElement(Vec2 screenPoint)
{
    // The point arrives in screen coordinates and nodes live in those of the panel. Rounding then
    // puts the node on whole units: (10.6, 20.2) becomes (11, 20, 0).
    const Vec2 place = FromQt(_panelParent->mapFromItem(&UiRoot::Get().Screen(), ToQt(screenPoint)));
    return CreateNode({glm::round(place), 0});
}

TechnologyElement& TechnologyTreeCreationManager::CreateElement(Vec3 position, const TechnologyInfo& technology)
{
    TechnologyElement& node = CreateNode(position);
    node.SetTechnologyInfo(technology, true);
    // The node now carries the technology, so it must not be offered a second time.
    _technologySelectorTool->RemoveTechnology(technology);
    return node;
}

TechnologyElement& TechnologyTreeCreationManager::CreateNode(Vec3 position)
{
    TechnologyElement& node = TechnologyElement::Create(*_tree, position);
    TechnologyElementDrawer& drawer = TechnologyElementDrawer::Create(*_panelParent, node);
    TreeElementClick::Create(drawer, node.TreeElement());
    // CreateConnection finds the ends of a line here, and Nodes takes its list from these keys, so
    // a node has to be entered before it can be joined or saved.
    _drawers.FastAdd(&node.TreeElement(), &drawer);
    return node;
}

void TechnologyTreeCreationManager::CreateConnection(TreeElement& start, TreeElement& end)
{
    TreeConnection* connection = TreeConnection::Create(*_tree, start, end);
    // No connection was made, so there must be no line for it either.
    if (!connection)
        return;

    auto& line = UiRoot::Create<LineBetweenObjects>("LineBetweenObjects", *_panelParent);
    line.SetDrawArrow(true);
    line.SetObjects(*_drawers[&start], *_drawers[&end]);
    line.UpdateLine();
    TreeConnectionClick::Create(line, *connection);
    // The line is the subscriber in both calls: it redraws when the connection reports a change
    // and goes away when the connection is removed.
    connection->Updated.Subscribe(line, &LineBetweenObjects::UpdateLine);
    connection->Removed.Subscribe(line, [&line] { line.Destroy(); });
}

// Gives the technology back, drops the selection and forgets the drawer while the node is still
// alive, since each of these steps reads from it. The list is refreshed last because AddTechnology
// does not do so.
void TechnologyTreeCreationManager::DetroyTechnology(TechnologyElement& node)
{
    if (node.TechnologyInfo())
        _technologySelectorTool->AddTechnology(*node.TechnologyInfo());
    if (_selectedElement == &node.TreeElement())
        Select(nullptr);
    _drawers.RemoveAtKey(&node.TreeElement());
    node.Kill();
    _technologySelectorTool->UpdateList();
}

void TechnologyTreeCreationManager::Click(TreeElement& node)
{
    const EditorToolType tool = ToolManager::SelectedToolType();
    // Joining takes two clicks: the first selects node A, the second on node B makes the line from
    // A to B and clears the selection. A second click on A falls through to the other branch and
    // leaves A selected.
    if (tool == EditorToolType::Connections && _selectedElement && _selectedElement != &node) {
        CreateConnection(*_selectedElement, node);
        Select(nullptr);
    } else if (tool != EditorToolType::None) {
        Select(&node);
    }
}

void TechnologyTreeCreationManager::Select(TreeElement* node)
{
    // The old node is unmarked before the new one is marked, so selecting the same node again
    // still ends with it marked.
    if (_selectedElement)
        _selectedElement->SetChoosen(false);
    _selectedElement = node;
    if (node)
        node->SetChoosen(true);
}

bool TechnologyTreeCreationManager::TrySelectTechnology(const TechnologyInfo& technology)
{
    if (!_selectedElement)
        return false;
    TechnologyElement& node = _selectedElement->TechnologyElement();
    // The former technology goes back to the list before it is overwritten. The list is not
    // redrawn here; SelectTechnology does that through RemoveTechnology when this returns true.
    if (node.TechnologyInfo())
        _technologySelectorTool->AddTechnology(*node.TechnologyInfo());
    node.SetTechnologyInfo(technology, true);
    return true;
}

void TechnologyTreeCreationManager::Load()
{
    TreeLoad::Load(*this);
    _status = ToQt(fmt::format("Loaded {} nodes.", _drawers.Count()));
}

void TechnologyTreeCreationManager::Save()
{
    try {
        const int skipped = TreeSave::Save(Nodes());
        _status =
            ToQt(skipped == 0 ? "Saved." : fmt::format("Saved. Nodes skipped for having no technology: {}.", skipped));
    } catch (const std::runtime_error& error) {
        // A failed save is shown in the panel and logged, and the nodes stay on screen for another
        // try.
        Log::Error("{}", error.what());
        _status = ToQt(fmt::format("Not saved: {}", error.what()));
    }
}
