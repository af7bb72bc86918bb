#pragma once

#include "interface/city/CityStatsPresent.h"
#include "interface/city/HirePanel.h"

class HexNeighbor;

/// The sheet of one of the human's cities. The city's territory stands raised while it is open.
class CityPanel : public HirePanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(CityPanelBase)

public:
    CityPanel();

    void Show(CityModifier& city) override;
    void Hide() override;
    void UpdateState() override;

private:
    TEMPLATE_PART(CityStatsPresent, statsPresenter)

    void PutTerritoryDown();

    std::vector<HexNeighbor*> _lasthexes;
};
