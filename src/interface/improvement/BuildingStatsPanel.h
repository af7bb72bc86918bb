#pragma once

#include "civilisations/improvements/InteractionActionType.h"
#include "framework/ui/text/Label.h"

class Fraction;
class MiracleController;
struct GlobalSOContainer;

/// What the improvement on a hex gives. The template leaves out whatever has no text.
class BuildingStatsPanel : public Widget {
    Q_OBJECT
    QML_NAMED_ELEMENT(BuildingStatsPanelBase)

public:
    void SetOf(const Fraction& owner, InteractionActionType buildingType);

private:
    TEMPLATE_PART(Label, incomne)
    TEMPLATE_PART(Label, population)
    TEMPLATE_PART(Label, miracleName)
    TEMPLATE_PART(Label, miracleDescription)

    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<MiracleController> _miracleController;
};
