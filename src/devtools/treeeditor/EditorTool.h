#pragma once

#include "framework/ui/buttons/SimpleButton.h"

enum class EditorToolType { Connections, TechnologySelector, None };

/// A button that chooses what a click on a node does.
class EditorTool : public Widget {
    Q_OBJECT
    QML_ANONYMOUS

public:
    virtual EditorToolType GetToolType() const { return EditorToolType::None; }
    virtual void SetActive(bool isActive) { _isActive = isActive; }
    SimpleButton& Button() const { return *_button; }

private:
    TEMPLATE_PART(SimpleButton, button)
    TEMPLATE_VALUE(bool, isActive, false)
};

/// Joins the two nodes that are clicked, and removes a line that is.
class ConnectionTool : public EditorTool {
    Q_OBJECT
    QML_ELEMENT

public:
    EditorToolType GetToolType() const override { return EditorToolType::Connections; }
};

/// Keeps one of the editor's tools selected.
class ToolManager : public Widget {
    Q_OBJECT
    QML_ELEMENT

public:
    static EditorToolType SelectedToolType();
    void SelectTool(EditorTool& tool);

private:
    TEMPLATE_LIST(EditorTool, tools)

    void Start() override;

    EditorToolType _selected = EditorToolType::None;
};
