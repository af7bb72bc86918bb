#pragma once

#include "interface/city/HirePanel.h"

/// The sheet of a dock, where its city hires ships. Another civilisation's dock offers none.
class DockPanel : public HirePanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(DockPanelBase)

public:
    DockPanel() : HirePanel({UnitProgressionType::Ships}, HireOffer::Place::Dock) {}
};
