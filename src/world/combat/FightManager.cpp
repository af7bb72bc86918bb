/*
 * Takes one fight at a time from booking to release, with its state held in `_fight`. StartFight
 * and AttackCity join the attacker's own booking or make one, then start the strikes. For units,
 * the strike callbacks store the damage, and CompleteFight settles once the needed blows are in:
 * damage first, then splash, then pay, deaths and conversion. A city attack has no exchange of
 * damage and goes straight to the robbery and the attacker's death. EndFight clears the state
 * before it tells the fighters.
 */
#include "world/combat/FightManager.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/fraction/Fraction.h"
#include "services/sound/HapticsManager.h"
#include "session/turns/TimeManager.h"
#include "world/combat/BattleIncomeTool.h"
#include "world/combat/RebelSpawner.h"
#include "world/combat/SplashAttackMaker.h"
#include "world/combat/SpySettings.h"
#include "world/combat/UnitFight.h"
#include "world/movement/PathManager.h"
#include "world/units/Unit.h"
#include "world/units/UnitHealthChanger.h"

namespace {

constexpr const char* ONE_FIGHT_ONLY = "Fight may be only one at the time";

// Deals exactly the health that the victim has left, so it comes after the ordinary exchange of
// damage. The caller records the death in Survivors.
void TakeAlong(UnitFight& victim, bool withAnimation)
{
    victim.ApplyDamage(victim.GetUnit().GetUnitInfo().CurrentHealth, withAnimation);
}

} // namespace

bool FightManager::CheckAttackPosiible(Fraction& civilizationAttack, Fraction& civilizationDefence,
                                       bool declareWarIfTrue)
{
    // The answer rests on the status from before any declaration. Neutral therefore gives a war
    // and true, while a broken peace gives a war and false, and StartFight then ends without a
    // blow.
    const DiplomacyStatus status = _diplomacyManager->GetDiplomacyStatus(civilizationAttack, civilizationDefence);
    if (declareWarIfTrue && (status == DiplomacyStatus::Neutral || status == DiplomacyStatus::Peece))
        _diplomacyManager->DeclareAWar(civilizationAttack, civilizationDefence);
    return status == DiplomacyStatus::War || status == DiplomacyStatus::Neutral;
}

void FightManager::ReserveFight(UnitFight& attack)
{
    if (_fight)
        throw std::logic_error(ONE_FIGHT_ONLY);
    _fight = Fight{&attack};
}

void FightManager::StartFight(UnitFight& attack, UnitFight& defence)
{
    JoinAsAttacker(attack);
    _fight->Defence = &defence;
    const Unit& attacker = attack.GetUnit();
    const Unit& defender = defence.GetUnit();
    if (!CheckAttackPosiible(attacker.Owner(), defender.Owner(), true)) {
        EndFight();
        return;
    }

    // Remembered in the fight, so that EndFight speeds the game up again only if this fight slowed
    // it.
    _fight->SlowsGame = !attacker.BelongsToHuman() && defender.BelongsToHuman();
    if (_fight->SlowsGame)
        _timeManager->SetNormalSpeed();

    // Set before the strikes start, because CompleteFight reads it to know whether to wait for a
    // second blow.
    _fight->IsAnswered = !attack.IsRanged() && attacker.GetUnitInfo().AttackBack;
    attack.StartFight(defence.Object().Position(), &defence, true, [this](int damage) { OnAttackEndAttack(damage); });
    if (_fight->IsAnswered)
        defence.StartFight(attack.Object().Position(), &attack, false,
                           [this](int damage) { OnDefenceEndAttack(damage); });
    else
        defence.StartDefence(attack);
}

void FightManager::AttackCity(UnitFight& attack, CityModifier& city)
{
    JoinAsAttacker(attack);
    _fight->DefenceCity = &city;
    if (!attack.GetUnit().BelongsToHuman() && city.Owner()->IsHuman())
        _timeManager->SetNormalSpeed();
    attack.StartFight(city.Object().Position(), nullptr, true, [this](int) { CompleteFightCity(); });
}

void FightManager::Withdraw(UnitFight& fighter)
{
    // A death during settling must not release the fight, because CompleteFight and its helpers
    // are still reading it. The delayed EndFight does it then.
    if (_fight && !_fight->IsBeingSettled && (_fight->Attack == &fighter || _fight->Defence == &fighter))
        EndFight();
}

void FightManager::Awake()
{
    _rebelSpawner = &Object().Add<RebelSpawner>();
    _splashAttackMaker = &Object().Add<SplashAttackMaker>();
}

void FightManager::JoinAsAttacker(UnitFight& attack)
{
    // A booking by this same attacker is kept. Otherwise ReserveFight makes one, or throws if
    // another unit's fight is running.
    if (!_fight || _fight->Attack != &attack)
        ReserveFight(attack);
}

void FightManager::OnAttackEndAttack(int damage)
{
    _fight->AttackDamage = damage;
    CompleteFight();
}

void FightManager::OnDefenceEndAttack(int damage)
{
    _fight->DefenceDamage = damage;
    CompleteFight();
}

void FightManager::CompleteFight()
{
    // In an answered fight both blows lead here, in either order, and the first one returns. A
    // strike of 0 damage counts as landed, since only an empty optional means still waiting.
    if (!_fight->AttackDamage || (_fight->IsAnswered && !_fight->DefenceDamage))
        return;
    _fight->IsBeingSettled = true;
    Invoke(RELEASE_SECONDS, [this] { EndFight(); });

    const Unit& attacker = _fight->Attack->GetUnit();
    const Unit& defender = _fight->Defence->GetUnit();
    if (attacker.BelongsToHuman() || defender.BelongsToHuman())
        _hapticsManager->PlaySelection();
    const Survivors survivors = ExchangeDamage();
    // Comes before ApplyOutcome, so that a beaten defender has not yet been through Kill.
    if (attacker.GetUnitInfo().SplashAttack)
        _splashAttackMaker->Make(attacker, defender);
    ApplyOutcome(survivors);
    _fight->IsBeingSettled = false;
}

FightManager::Survivors FightManager::ExchangeDamage()
{
    UnitFight& attack = *_fight->Attack;
    UnitFight& defence = *_fight->Defence;
    const bool flinches = !_fight->IsAnswered;
    // Both sides take their damage before either is killed, so two units can fell each other. An
    // unanswered attacker takes 0.
    const ChangeHealthAction attackResult = attack.ApplyDamage(_fight->DefenceDamage.value_or(0), false);
    const ChangeHealthAction defenceResult = defence.ApplyDamage(_fight->AttackDamage.value_or(0), flinches);

    Survivors survivors{!UnitHealthChanger::IsDieAction(attackResult), !UnitHealthChanger::IsDieAction(defenceResult)};
    if (attackResult == ChangeHealthAction::KillBack) {
        TakeAlong(defence, flinches);
        survivors.Defender = false;
    }
    // A defender takes the attacker along only in an answered fight, so a ranged attacker is
    // spared.
    if (defenceResult == ChangeHealthAction::KillBack && _fight->IsAnswered) {
        TakeAlong(attack, false);
        survivors.Attacker = false;
    }
    return survivors;
}

void FightManager::ApplyOutcome(Survivors survivors)
{
    UnitFight& attack = *_fight->Attack;
    Unit& attacker = attack.GetUnit();
    Unit& defender = _fight->Defence->GetUnit();
    // Looked up before the kills, because EndAttack needs the hex after the defender has died.
    HexDestination& contested = defender.OccupatedHex();

    // Pays only when exactly one side survives, and before Kill, because the payment reads the
    // loser's hex.
    if (survivors.Attacker != survivors.Defender)
        BattleIncomeTool::AddIncomeToWinner(survivors.Attacker ? attacker : defender,
                                            survivors.Attacker ? defender : attacker);
    if (!survivors.Attacker)
        attacker.Kill();
    if (!survivors.Defender)
        defender.Kill();

    if (survivors.Attacker && !survivors.Defender)
        attack.EndAttack(contested);
    else if (survivors.Defender && attack.EndFightAction() == EndFightActionType::PrivatizeEnemy)
        defender.ChangeOwner(attacker.Owner());
}

void FightManager::CompleteFightCity()
{
    Unit& spy = _fight->Attack->GetUnit();
    // The city may be gone by the time the strike ends, and then there is nothing to rob.
    if (_fight->DefenceCity)
        Rob(*_fight->DefenceCity, spy);
    // An attack on a city always costs the attacker, whose death also releases the fight.
    spy.Kill();
}

void FightManager::Rob(CityModifier& city, const Unit& spy)
{
    // A neutral city raises no rebels and keeps its income, but still yields the loot below.
    if (!city.Owner()->IsNeutral()) {
        _rebelSpawner->SpawnRebels(city, spy.Owner());
        city.SetIncomeFreeze(true);
    }
    if (spy.BelongsToHuman())
        _hapticsManager->PlaySelection();
    const int loot = _globalSOContainer->SpySettings->AttackCityIncome.Value();
    spy.Owner().AddCurrency(&city.Object(), CurrencyType::Gold, static_cast<float>(loot));
}

void FightManager::EndFight()
{
    // The fight is over before anybody hears of it, so whoever waited may start the next one at once.
    const Fight fight = *std::exchange(_fight, std::nullopt);
    // Drops the release that CompleteFight scheduled if Withdraw came first. Left pending, it
    // would fire with no fight to end, or cut the next one short.
    CancelInvokes();
    if (fight.SlowsGame)
        _timeManager->SetUpSpeed();
    // Either handle may be empty: a fighter can have died, and a city attack has no defending
    // unit.
    for (UnitFight* fighter : {fight.Attack.Get(), fight.Defence.Get()}) {
        if (fighter)
            fighter->EndFight();
    }
    _pathManager->RedrawLast();
}
