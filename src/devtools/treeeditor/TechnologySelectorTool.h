#pragma once

#include "devtools/treeeditor/EditorTool.h"
#include "engine/core/Container.h"

class TechnologyTreeCreationManager;
struct TechnologyInfo;

/// Lists the technologies that have no node yet, and puts the one that is pressed on the selected node.
class TechnologySelectorTool : public EditorTool {
    Q_OBJECT
    QML_ELEMENT

public:
    EditorToolType GetToolType() const override { return EditorToolType::TechnologySelector; }

    void UpdateList();
    /// Does not refresh the list.
    void AddTechnology(const TechnologyInfo& technology) { _notSelctedTecnoligies.push_back(&technology); }
    void RemoveTechnology(const TechnologyInfo& technology);
    void SelectTechnology(const TechnologyInfo& technology);

private:
    TEMPLATE_PART(QQuickItem, technoligiesParent)

    void Awake() override;
    void Start() override { UpdateList(); }

    Inject<TechnologyTreeCreationManager> _technologyTreeCreationManager;

    std::vector<const TechnologyInfo*> _notSelctedTecnoligies;
};
