#pragma once

#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/technology/FractionProgress.h"
#include "support/TestGame.h"
#include "world/combat/FightManager.h"
#include "world/hexes/HexNeighbor.h"
#include "world/selection/SelectionInputs.h"
#include "world/units/UnitsContainer.h"

/// A game in which every blow does exactly its damage, and units have the numbers that a test gives them.
class UnitsTest : public TestGame {
protected:
    /// The hexes a, b, c and d lie in a row. North and south touch both b and c; gate touches the rival's capital.
    static constexpr const char* FIELD = R"(
        m@:home m   m   m:north m:beyond m m m      m@:rival m
          m     m:a m:b m:c     m:d      m m m:gate m        m
        m:spare m   m   m:south m:behind m m m      m        m)";

    struct Figures {
        int Health = 10;
        int Attack = 4;
        int Moves = 2;
        int Range = 1;
        bool IsAnswered = true;
        bool RidesOn = false;
        bool HasSecondLife = false;
        bool KillsBack = false;
        int Splash = 0;
        int SplashTargets = 0;
        UnitType Type = UnitType::None; ///< A warrior or an archer, by its range, unless set.
    };

    UnitsTest() { Settings().UnitsContainer->UnitsRandomDamage = 0; }

    Unit& Field(const std::string& mark, Fraction& owner) { return Field(mark, owner, {}); }

    /// It can act at once, whoever owns it.
    Unit& Field(const std::string& mark, Fraction& owner, const Figures& figures)
    {
        const bool isRanged = figures.Range > 1;
        const UnitType usual = isRanged ? UnitType::Archer : UnitType::Warrior;
        const UnitType type = figures.Type == UnitType::None ? usual : figures.Type;
        Design(type).Info.ViewRange = 1;
        Unit& unit = Place(type, mark, owner);

        UnitInfo info = unit.GetUnitInfo();
        info.Health = info.CurrentHealth = figures.Health;
        info.CombatPower = figures.Attack;
        info.MovmentPoints = figures.Moves;
        info.AttackDistance = figures.Range;
        info.HealPerTurn = 0;
        info.AttackBack = figures.IsAnswered;
        info.AttackAndMove = figures.RidesOn;
        info.LethalDamageReceived = !figures.HasSecondLife;
        info.KillEnemyOnDie = figures.KillsBack;
        (isRanged ? info.RangeSplash : info.SplashAttack) = figures.Splash > 0;
        info.SplashDamage = info.RangeSplashDamage = figures.Splash;
        info.RangeSplashUnitsCount = figures.SplashTargets;
        unit.SetIUnitInfo(info);
        unit.OnStepAvailable();
        return unit;
    }

    /// Taps the unit and then its target, a mark or a unit.
    template <class Target>
    void Order(const Unit& unit, const Target& target)
    {
        Get<SelectionInputs>().Unselect();
        Tap(unit);
        Tap(target);
    }

    /// 0 for the dead.
    static int HealthOf(const Unit* unit) { return unit && !unit->IsDead() ? unit->GetUnitInfo().CurrentHealth : 0; }
    static float Gold() { return Human().GetCurrencyCount(CurrencyType::Gold); }
    static bool HasFight() { return Get<FightManager>().HasFight(); }
    static DiplomacyStatus Relation() { return Get<DiplomacyManager>().GetDiplomacyStatus(Human(), Rival()); }
    static void SetRelation(DiplomacyStatus to) { Get<DiplomacyManager>().SetDiplomacytStatus(Human(), Rival(), to); }
    static UnitSettings& Design(UnitType type)
    {
        return const_cast<UnitSettings&>(*Settings().UnitsContainer->Units[type]);
    }
    static FractionInfo& CultureOf(const Fraction& fraction) { return const_cast<FractionInfo&>(fraction.Culture()); }
};
