/*
 * Carries a blow over to the hexes that border both fighters, shaking the ground and wounding
 * enemies there. Two adjacent hexes on a hex grid have at most two such neighbours in common.
 */
#include "world/combat/SplashAttackMaker.h"

#include "civilisations/diplomacy/DiplomacyManager.h"
#include "engine/assets/Assets.h"
#include "framework/utilities/ListSupport.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/units/Unit.h"
#include "world/units/UnitHealthChanger.h"
#include "world/visuals/HexBounce.h"

namespace {

struct SplashAttackMakerSettings {
    float BounceDuration = 0.25F;
    float BounceDeley = 0.1F;
    float BouncePower = 0.5F;
};
BOOST_DESCRIBE_STRUCT(SplashAttackMakerSettings, (), (BounceDuration, BounceDeley, BouncePower))

const Tuning<SplashAttackMakerSettings> SETTINGS("scene/SplashAttackMaker");

void Shake(const HexNeighbor& hex, float delay)
{
    hex.ModifiableHex().HexBounce().BounceUp(delay, SETTINGS->BounceDuration, SETTINGS->BouncePower);
}

} // namespace

void SplashAttackMaker::Make(const Unit& attack, const Unit& defecne)
{
    const HexNeighbor& struck = defecne.OccupatedHex().HexNeighbor();
    // The struck hex bounces at once and the shared ones after BounceDeley, so the shock seems to
    // spread.
    Shake(struck, 0);
    for (const HexNeighbor* hex : attack.OccupatedHex().HexNeighbor().Neighbors()) {
        if (!Contains(struck.Neighbors(), hex))
            continue;
        // Comes before the tests on the occupant, so empty hexes and those of friends shake too.
        Shake(*hex, SETTINGS->BounceDeley);
        Unit* victim = hex->HexDestination().Occupant();
        if (!victim || victim->BelongsTo(attack.Owner()) ||
            !_diplomacyManager->HasWarStatus(attack.Owner(), victim->Owner()))
            continue;
        // ApplyHealth takes a signed change, hence the minus. Its result only tells of a death,
        // and the kill is carried out here.
        if (UnitHealthChanger::IsDieAction(victim->ApplyHealth(-attack.GetUnitInfo().SplashDamage)))
            victim->Kill();
    }
}
