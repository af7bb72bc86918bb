/*
 * Runs a unit from spawning to death by passing work to the parts that Awake adds and keeping the
 * shared flags and record itself. An order enters through SetDestionation, becomes a walk or a
 * fight, and comes back through OnDestinationReached or OnFightComplete to CompleteOrderIfOver,
 * which closes it once neither is under way. The player's step calls refill or empty movement
 * points and the attack. Kill and ChangeOwner undo the ties to city, army and player that
 * Initialize sets up, and their order of steps matters.
 */
#include "world/units/Unit.h"

#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/improvements/LootImprovmentTool.h"
#include "engine/physics/Collider.h"
#include "framework/text/Locale.h"
#include "framework/utilities/IDManager.h"
#include "ports/NoticesPort.h"
#include "ports/OverheadWidgetsPort.h"
#include "services/sound/HapticsManager.h"
#include "services/sound/SoundManager.h"
#include "session/events/EventManager.h"
#include "world/combat/BattleIncomeTool.h"
#include "world/combat/UnitFight.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/movement/AgentTypeSwitcher.h"
#include "world/movement/HexAgent.h"
#include "world/movement/PathManager.h"
#include "world/movement/WaterTransportSwithcer.h"
#include "world/units/UnitAnimator.h"
#include "world/units/UnitHealthChanger.h"
#include "world/units/UnitInvisibleController.h"
#include "world/units/UnitSelectable.h"
#include "world/units/UnitSkinController.h"
#include "world/units/UnitTemplate.h"

void Unit::Initialize(HexDestination& ocuupatedHex, Fraction& owner, CityModifier* city, UnitInfo unitInfo,
                      std::string name, Origin origin)
{
    // Comes before JoinOwner, so HasOwner is still false while the hex is taken.
    _hexAgent->SetOccupatedHex(ocuupatedHex);
    _id = IDManager::GetUniqueInstanceID();
    _unitInfo = std::move(unitInfo);
    _unitInfo.Name = std::move(name);
    _unitInfo.City = city;
    // The record's own getters, such as GetHP, go through Unit and Owner, so both must be filled
    // before anyone asks for numbers with bonuses.
    _unitInfo.Unit = this;
    _unitInfo.RemainingMovmentPoints = _unitInfo.MovmentPoints;
    JoinOwner(owner);
    if (city)
        city->AddArmy(*this);

    _overheadWidgets->CreateUnitWidget(*this);
    _hexAgent->Initialize();
    auto& transport = Object().Add<WaterTransportSwithcer>(*this, *_rig);
    transport.Initialize();
    // The fog of a continued game is the saved one.
    if (origin == Origin::New)
        transport.LookAround(ocuupatedHex);
    // Needs the hex, the owner and the overhead widget from the lines above: it reads the fog, may
    // announce the owner and sets the widget's visibility.
    _unitInvisibleController->Initialize();

    // A spawned or restored unit waits without an action until OnStepAvailable.
    LoseAction(true);
    if (origin == Origin::New)
        ocuupatedHex.OnUnitEnter(*this);
    Updated.Raise();
}

// Replaces the whole record, including City, Owner and Unit, so start from a copy taken with
// GetUnitInfo. _civilization is not touched here and must keep matching the record's Owner.
void Unit::SetIUnitInfo(UnitInfo unitInfo)
{
    _unitInfo = std::move(unitInfo);
    Updated.Raise();
}

bool Unit::BelongsToHuman() const
{
    return Owner().IsHuman();
}

HexDestination& Unit::OccupatedHex() const
{
    return *_hexAgent->OccupatedHex();
}

void Unit::SetOccupatedHex(HexDestination& hex)
{
    _hexAgent->SetOccupatedHex(hex);
}

CityModifier* Unit::OccupatedCity() const
{
    // The death check comes first because a dead unit has no hex to ask.
    return _isDead ? nullptr : OccupatedHex().ModifiableHex().AttachedCity();
}

AgentType Unit::AgentType() const
{
    return _hexAgent->AgentType();
}

bool Unit::IsWater() const
{
    return AgentTypeSwitcher::IsShip(AgentType());
}

bool Unit::IsVisible() const
{
    // Reads the agent's pointer directly rather than through OccupatedHex, so a unit without a hex
    // is merely invisible.
    const HexDestination* hex = _hexAgent->OccupatedHex();
    return hex && hex->HexNeighbor().IsUnlocked();
}

void Unit::Unlock()
{
    _hexAgent->CallHexChanged();
}

// Leaves movement points and CanAttack alone. That is why a unit greyed after spending its last
// point can still pass MayAttack. Only a human's unit is greyed, but the owner is told in either
// case.
void Unit::LoseAction(bool visualize)
{
    _canDoAction = false;
    _isHaveAction = false;
    if (visualize && BelongsToHuman())
        SetVisualStep(false);
    Owner().OnMakeAction();
}

// Does not restore _canDoAction: after the first order of a step, the unit may go on but no longer
// counts as untouched.
void Unit::ActivateAction()
{
    _isHaveAction = true;
    if (BelongsToHuman())
        SetVisualStep(true);
}

void Unit::SetVisualStep(bool value)
{
    _unitInvisibleController->SetGrayState(!value, false);
    _overheadWidgets->SetUnitWidgetDimmed(*this, !value);
}

// A walking unit refuses orders but a fighting one does not, because a melee winner is sent
// forward before its fight has ended.
bool Unit::SetDestionation(HexDestination& hexDestination)
{
    if (_isDead || _isWalking)
        return false;

    // When a winner advances, the markers on show are those of whichever unit has been selected meanwhile.
    if (!_isFighting)
        _pathManager->Clear();
    const UnitActionData action = _hexAgent->TryMove(hexDestination);
    // A refused attack leaves flags and selection untouched and raises nothing.
    if (action.IsAttack() && !MayAttack())
        return false;
    if (action.Action == UnitAction::None) {
        // With no walk or fight behind it, this changes no action state and only raises
        // ActionComplete. During a fight it does nothing, and the fight's end closes the order.
        CompleteOrderIfOver();
        return false;
    }
    SetCaptureMarker(false);
    // Selection stays off until CompleteOrderIfOver turns it on again.
    SetSelectEnable(false);
    _canDoAction = false;
    action.IsAttack() ? StartAttack(action) : StartWalk(action);
    return true;
}

void Unit::PrivatizeCity()
{
    CityModifier& city = *Handle(OccupatedCity());
    Owner().PrivatizeCity(city, false, false, "", true);
    BattleIncomeTool::AddIncomeToOccupant(*this, city);
    // Must run before City is set to the captured city, or it would take the unit off the new
    // city's army instead of the old one's.
    LeaveHomeCity();
    _unitInfo.City = &city;
    city.AddArmy(*this);
    LoseAction(true);
    _pathManager->Clear();
    if (BelongsToHuman()) {
        _unitSelectable->Unselect();
        SetCaptureMarker(false);
        _hapticsManager->PlaySelection();
    }
}

void Unit::LootImprovment()
{
    LoseAction(true);
    _pathManager->Clear();
    LootImprovmentTool::Loot(OccupatedHex().ModifiableHex().ImprovmentModifier());
    // Looting sets no walk or fight flag, so CompleteOrderIfOver is not involved and the end is
    // announced here.
    ActionComplete.Raise(*this);
}

ChangeHealthAction Unit::ApplyHealth(int difference)
{
    // Listeners still read the old health here. Updated follows only if the clamped value really
    // changes.
    HealthChanged.Raise(difference);
    return UnitHealthChanger::ChangeHealth(*this, difference);
}

void Unit::Kill(bool emmidiete, bool happines)
{
    // The flag goes up before anything else, so a second or nested call returns at once and
    // OccupatedCity already answers null.
    if (std::exchange(_isDead, true))
        return;
    SetSelectEnable(false);
    SetCaptureMarker(false);
    _rig->TapArea.SetEnabled(false);
    // The sound and PlayDeath both look at the hex, so they must precede _hexAgent->Kill, which
    // gives it up.
    if (IsVisible())
        SoundManager::PlaySound(OccupatedHex().IsWater() ? SoundType::ShipDie : _unitInfo.DieSound);
    if (!emmidiete)
        PlayDeath(happines);

    _hexAgent->Kill();
    LeaveHomeCity();
    LeaveOwner();
    // A walk cut short by death would leave its order open, so it is closed here. If a fight is
    // also under way, the order stays open until that ends.
    if (std::exchange(_isWalking, false))
        CompleteOrderIfOver();
    _unitFight->OnUnitDie();
    // _civilization is not cleared by LeaveOwner, so listeners can still ask the unit for its last
    // Owner.
    Die.Raise();
    if (emmidiete)
        Object().DestroyImmediate();
}

void Unit::ChangeOwner(Fraction& newOwner)
{
    _unitSelectable->Unselect();
    // Asks about the old owner, so it must precede JoinOwner. LoseAction repaints only a human's
    // units, and a grey one passing to a computer player would stay grey.
    if (BelongsToHuman())
        SetVisualStep(true);
    LeaveHomeCity();
    // Must precede JoinOwner, since it finds the player and army to leave through Owner.
    LeaveOwner();
    JoinOwner(newOwner);
    newOwner.UpdateIncome();
    _overheadWidgets->UpdateUnitWidget(*this);
    LoseAction(true);
    SetCaptureMarker(false);
    // The human sees through a convert's eyes at once, as it would after continuing the game.
    _hexAgent->CallHexChanged();
    OccupatedHex().OnUnitEnter(*this);
}

void Unit::SetSelectEnable(bool value)
{
    _unitSelectable->SetSelectEnable(value);
}

void Unit::PlayJoy()
{
    _unitAnimator->PlayJoy();
}

void Unit::OnStepComplete()
{
    _unitInfo.RemainingMovmentPoints = 0;
    _unitInfo.CanAttack = false;
    // No greying, because the unit goes back to normal colours straight away. OnStepNotAvailable
    // passes true and leaves a human's unit grey.
    LoseAction(false);
    // Units wear their normal colours outside their owner's step.
    if (BelongsToHuman())
        SetVisualStep(true);
    _unitSelectable->OnStepComplete();
}

void Unit::OnStepNotAvailable()
{
    _unitInfo.RemainingMovmentPoints = 0;
    _unitInfo.CanAttack = false;
    LoseAction(true);
}

void Unit::OnStepAvailable()
{
    _unitInfo.RemainingMovmentPoints = _unitInfo.MovmentPoints;
    _unitInfo.CanAttack = true;
    // The one place that sets this flag, so it marks a unit not yet used in this step.
    _canDoAction = true;
    ActivateAction();
    _unitSelectable->OnStepAvailable();
    if (_unitInfo.HealPerTurn > 0)
        ApplyHealth(_unitInfo.HealPerTurn);
    // The marker shows at the start of the owner's step, not on arrival: an order hides it, and
    // CompleteOrderIfOver does not bring it back.
    SetCaptureMarker(BelongsToHuman() && StandsInForeignCity());
}

void Unit::Remove()
{
    Owner().Player().RemoveHavingAction(*this);
}

void Unit::Awake()
{
    SceneObject& object = Object();
    object.SetLayer(UNIT_LAYER);
    // The rig comes first because the parts take references to it. The hex agent precedes the
    // animator, whose Awake subscribes to it, and the animator precedes the fight, which is handed
    // it.
    const UnitRig& rig = _rig.emplace(object, _template);
    _hexAgent = &object.Add<HexAgent>(*this, _template.AgentType);
    _unitSkinController = &object.Add<UnitSkinController>(rig);
    _unitSelectable = &object.Add<UnitSelectable>(*this);
    _unitAnimator = &object.Add<UnitAnimator>(*this, rig, _template.LeavesWreck);
    _unitFight = &object.Add<UnitFight>(*this, *_template.Fight, rig, *_unitAnimator);
    _unitInvisibleController = &object.Add<UnitInvisibleController>(*this, rig);

    _hexAgent->DestinationReached.Subscribe(*this, &Unit::OnDestinationReached);
    _unitFight->FightComplete.Subscribe(*this, &Unit::OnFightComplete);
}

void Unit::StartWalk(const UnitActionData& action)
{
    _isWalking = _orderHadWalk = true;
    _isHaveAction = false;
    _unitInfo.RemainingMovmentPoints -= action.SpentMovmentPoints;
    Owner().OnMakeAction();
}

void Unit::StartAttack(const UnitActionData& action)
{
    _hexAgent->DrawCameraIfSeen(_unitFight->StrikesFrom(action));
    // Set before Attack starts, because OnFightComplete ignores a signal that finds _isFighting
    // false.
    _isFighting = _orderHadFight = true;
    _unitInfo.CanAttack = false;
    Owner().OnMakeAction();
    _unitFight->Attack(action);
}

void Unit::OnDestinationReached()
{
    // The exchange lets only one caller end the walk: if Kill has already cleared the flag, a late
    // signal does nothing.
    if (std::exchange(_isWalking, false))
        CompleteOrderIfOver();
}

void Unit::OnFightComplete()
{
    if (std::exchange(_isFighting, false))
        CompleteOrderIfOver();
}

void Unit::CompleteOrderIfOver()
{
    // When a winner advances, walk and fight overlap. Whichever ends first returns here, and the
    // second closes the order for both.
    if (PerformsAnAction())
        return;
    // Cleared before ActionComplete is raised, so a listener that gives the next order does not
    // have its new flags wiped.
    const bool hadWalk = std::exchange(_orderHadWalk, false);
    const bool hadFight = std::exchange(_orderHadFight, false);
    if (!_isDead && (hadWalk || hadFight)) {
        // With 3 points and a walk costing 2, 1 is left and the unit may go on. If the order also
        // had a fight, that 1 counts only with AttackAndMove.
        const bool mayGoOn = _unitInfo.RemainingMovmentPoints > 0 && (!hadFight || _unitInfo.AttackAndMove);
        mayGoOn ? ActivateAction() : LoseAction(true);
        SetSelectEnable(true);
    }
    ActionComplete.Raise(*this);
    // Death is checked again because an ActionComplete listener may have killed the unit, which
    // then has no hex to announce.
    if (hadWalk && !_isDead && BelongsToHuman())
        AnnounceArrival();
}

void Unit::AnnounceArrival()
{
    HexCreator& hex = OccupatedHex().HexCreator();
    if (StandsInForeignCity())
        _notifyManager->SendThematicNotity(Locale::GetText("SID_NOTIF_YOU_CAN_CAPTURE_CITY"), NoticeTheme::WAR,
                                           NOTICE_SECONDS);
    else if (hex.BuildingType() == InteractionActionType::Ruins)
        _eventManager->ShowRuins(hex);
}

// Sets _civilization and the record's Owner together. Ownership checks use the first and the bonus
// getters the second, so they must not differ.
void Unit::JoinOwner(Fraction& owner)
{
    _civilization = _unitInfo.Owner = &owner;
    owner.AddArmy(*this);
    owner.Player().AddHavingAction(*this);
    _hexAgent->SetPlayerType(owner.IsHuman());
    _unitSkinController->SetTeamMaterial(owner.UnitsMaterial());
}

void Unit::LeaveOwner()
{
    Remove();
    Owner().RemoveArmy(*this);
}

void Unit::LeaveHomeCity()
{
    // The link is cleared before the city is told, and a unit without a home is left as it is.
    if (CityModifier* home = std::exchange(_unitInfo.City, nullptr))
        home->RemoveArmy(*this);
}

void Unit::PlayDeath(bool happines)
{
    _unitAnimator->Die(happines);
    const float delay = happines ? _template.DieDurationOfHappines : _template.DieDuration;
    // The body plays its clip for the whole delay before the fade or the poof begins.
    Invoke(delay, [this, happines, delay] { _unitInvisibleController->Die(happines, delay); });
}

void Unit::SetCaptureMarker(bool isShown)
{
    _rig->CaptureMarker.SetActive(isShown);
    _rig->CaptureMarker.SetRotation(NO_ROTATION);
}

bool Unit::StandsInForeignCity() const
{
    const CityModifier* city = OccupatedCity();
    return city && city->Owner() != _civilization;
}
