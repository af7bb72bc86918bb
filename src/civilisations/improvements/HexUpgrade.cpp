/*
 * Grants the bonus by pointer identity, so an equal copy gets 0.
 */
#include "civilisations/improvements/HexUpgrade.h"

#include "framework/utilities/ListSupport.h"

float BonusFor(const HexUpgrade& upgrade, const HexUpgrades& listed, float bonus)
{
    return Contains(listed, &upgrade) ? bonus : 0;
}
