#pragma once

#include "engine/scene/Component.h"

#include <optional>

class CityModifier;
class DiplomacyManager;
class Fraction;
struct GlobalSOContainer;
class HapticsManager;
class PathManager;
class RebelSpawner;
class SplashAttackMaker;
class TimeManager;
class Unit;
class UnitFight;

/// Runs the game's fights, one at a time: booked while a melee attacker walks up, then struck, settled and released.
class FightManager final : public Component {
public:
    /// From the blows landing until both sides are released.
    static constexpr float RELEASE_SECONDS = 0.5F;

    bool HasFight() const { return _fight.has_value(); }

    /// Attacking a neutral civilisation declares war. Attacking a peace partner only breaks the peace.
    bool CheckAttackPosiible(Fraction& civilizationAttack, Fraction& civilizationDefence, bool declareWarIfTrue);

    /// Throws while another fight runs.
    void ReserveFight(UnitFight& attack);
    void StartFight(UnitFight& attack, UnitFight& defence);
    void AttackCity(UnitFight& attack, CityModifier& city);

    /// Releases the fight at once if this unit has a part in it, so that nobody waits for a blow that never comes.
    void Withdraw(UnitFight& fighter);

private:
    struct Fight {
        Handle<UnitFight> Attack;
        Handle<UnitFight> Defence;
        Handle<CityModifier> DefenceCity;
        std::optional<int> AttackDamage; ///< Each side's, once its strike has ended.
        std::optional<int> DefenceDamage;
        bool IsAnswered = false;
        bool SlowsGame = false;
        bool IsBeingSettled = false;
    };

    struct Survivors {
        bool Attacker = true;
        bool Defender = true;
    };

    void Awake() override;

    void JoinAsAttacker(UnitFight& attack);
    void OnAttackEndAttack(int damage);
    void OnDefenceEndAttack(int damage);
    void CompleteFight();
    Survivors ExchangeDamage();
    void ApplyOutcome(Survivors survivors);
    void CompleteFightCity();
    void Rob(CityModifier& city, const Unit& spy);
    void EndFight();

    RebelSpawner* _rebelSpawner = nullptr;
    SplashAttackMaker* _splashAttackMaker = nullptr;
    Inject<TimeManager> _timeManager;
    Inject<GlobalSOContainer> _globalSOContainer;
    Inject<DiplomacyManager> _diplomacyManager;
    Inject<PathManager> _pathManager;
    Inject<HapticsManager> _hapticsManager;

    std::optional<Fight> _fight;
};
