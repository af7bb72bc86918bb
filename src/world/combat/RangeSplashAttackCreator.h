#pragma once

#include <vector>

class DiplomacyManager;
class Unit;

/// The extra shots that fly at the units around a ranged attack's target.
class RangeSplashAttackCreator {
public:
    static void Create(const Unit& unitFrom, const Unit& unitTo, int count, float projectileMoveDuration,
                       const DiplomacyManager& diplomacyManager);
    static std::vector<Unit*> GetUnits(const Unit& unitFrom, const Unit& unitTo, int count,
                                       const DiplomacyManager& diplomacyManager);
};
