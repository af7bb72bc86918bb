/*
 * Loots a hex through its modifier, then updates the city itself, since ApplyAction returns from
 * looting before its own UpdateState call.
 */
#include "civilisations/improvements/LootImprovmentTool.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/ModifiableHex.h"

void LootImprovmentTool::Loot(ImprovmentModifier& modifier)
{
    CityModifier* city = modifier.Modifiable().FractionHexModifier().City();
    modifier.ApplyAction(InteractionActionType::Looting);
    if (city)
        city->UpdateState(false);
}
