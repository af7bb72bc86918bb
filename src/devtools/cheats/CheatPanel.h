#pragma once

#include "devtools/cheats/CheatPage.h"
#include "devtools/mode/DevModTool.h"

class SceneObject;

/// The cheats at the foot of the pause screen: a tab for each tool, and the page of the one that is open.
class CheatPanel : public DevModTool {
    Q_OBJECT
    QML_NAMED_ELEMENT(CheatPanelBase)

public:
    /// Into a gameplay scene that has its interface. Does nothing in a run without developer mode.
    static void Install(SceneObject& scene);

private:
    TEMPLATE_PART(QQuickItem, tabs)
    TEMPLATE_PART(QQuickItem, pages)

    CheatPage& AddPage(std::string_view title);
    void Toggle(CheatPage& page);
};
