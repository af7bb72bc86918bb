/*
 * Shoots one extra missile at each chosen unit next to a ranged attack's target. GetUnits makes
 * the choice, and Create launches the missiles and wounds each victim when its own missile lands.
 */
#include "world/combat/RangeSplashAttackCreator.h"

#include "civilisations/diplomacy/DiplomacyManager.h"
#include "framework/utilities/ListSupport.h"
#include "world/combat/Projectile.h"
#include "world/combat/UnitFight.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/units/Unit.h"

void RangeSplashAttackCreator::Create(const Unit& unitFrom, const Unit& unitTo, int count, float projectileMoveDuration,
                                      const DiplomacyManager& diplomacyManager)
{
    // Read before the launch, so the landing callback needs nothing from the shooter, which may be
    // gone by then.
    const int damage = unitFrom.GetUnitInfo().RangeSplashDamage;
    for (const Unit* victim : GetUnits(unitFrom, unitTo, count, diplomacyManager)) {
        // A handle, because the victim can disappear while the missile is in the air. The landing
        // then wounds nobody.
        const Handle<UnitFight> target = &victim->GetUnitFight();
        unitFrom.GetUnitFight().CreateProjectile(*victim).MoveTimeBased(target->ProjectileTarget(),
                                                                        projectileMoveDuration, [target, damage] {
                                                                            if (target)
                                                                                target->Wound(damage);
                                                                        });
    }
}

std::vector<Unit*> RangeSplashAttackCreator::GetUnits(const Unit& unitFrom, const Unit& unitTo, int count,
                                                      const DiplomacyManager& diplomacyManager)
{
    std::vector<Unit*> units;
    // Without war between the two owners the list stays empty and no extra shot is fired.
    if (diplomacyManager.GetDiplomacyStatus(unitFrom.Owner(), unitTo.Owner()) != DiplomacyStatus::War)
        return units;
    for (const HexNeighbor* hex : unitTo.OccupatedHex().HexNeighbor().Neighbors()) {
        if (Unit* unit = hex->HexDestination().Occupant(); unit && !unit->BelongsTo(unitFrom.Owner()))
            units.push_back(unit);
    }
    // With five candidates and a count of 2, the list is shuffled and cut to two. A negative count
    // is raised to 0, because resize takes an unsigned size.
    if (std::ssize(units) > count)
        ListSupport::RandomizeList(units).resize(std::max(count, 0));
    return units;
}
