#pragma once

#include "devtools/treeeditor/TechnologySelectorTool.h"
#include "engine/records/SerializableDictionary.h"

class SceneObject;
class TechnologyElement;
class TreeElement;

/// The tree editor's screen: its nodes and lines, and the controls that load and save them.
class TechnologyTreeCreationManager : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(TechnologyTreeCreationManagerBase)

public:
    /// A node without a technology, at a point of the screen.
    TechnologyElement& CreateElement(Vec2 screenPoint);
    TechnologyElement& CreateElement(Vec3 position, const TechnologyInfo& technology);
    void CreateConnection(TreeElement& start, TreeElement& end);
    void DetroyTechnology(TechnologyElement& node);

    /// In the order in which they were made.
    std::vector<TreeElement*> Nodes() const { return _drawers.Keys(); }

    /// Does with the node what the selected tool does.
    void Click(TreeElement& node);
    /// False when no node is selected.
    bool TrySelectTechnology(const TechnologyInfo& technology);

private:
    TEMPLATE_PART(QQuickItem, panelParent)
    TEMPLATE_PART(TechnologySelectorTool, technologySelectorTool)
    TEMPLATE_PART(SimpleButton, addButton)
    TEMPLATE_PART(SimpleButton, loadButton)
    TEMPLATE_PART(SimpleButton, saveButton)
    TEMPLATE_VALUE(QString, status, {})

    void Awake() override;
    void Start() override;
    TechnologyElement& CreateNode(Vec3 position);
    void Select(TreeElement* node);
    void Load();
    void Save();

    Handle<SceneObject> _tree;
    SerializableDictionary<TreeElement*, QQuickItem*> _drawers;
    Handle<TreeElement> _selectedElement;
};
