/*
 * Binds the one object under its own type and as SelectionPanelsPort, so that a caller can depend
 * on the port alone.
 */
#include "interface/selection/PanelsContainber.h"

#include "interface/technology/TechnologiesPanel.h"

void PanelsContainber::SelectTechnology(TechnologyElement& element, int price, bool isAvailable, bool isUnlocked)
{
    _technologiesPanel->Select(element, price, isAvailable, isUnlocked);
}

void PanelsContainber::Awake()
{
    Container::Bind<PanelsContainber>(*this);
    Container::Bind<SelectionPanelsPort>(*this);
}
