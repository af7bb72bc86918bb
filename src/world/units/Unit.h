#pragma once

#include "engine/scene/Component.h"
#include "world/movement/AgentType.h"
#include "world/units/ChangeHealthAction.h"
#include "world/units/IHavingAction.h"
#include "world/units/UnitInfo.h"
#include "world/units/UnitRig.h"

#include <optional>
#include <string>

class EventManager;
class HapticsManager;
class HexAgent;
class HexDestination;
class NoticesPort;
class OverheadWidgetsPort;
class PathManager;
class UnitAnimator;
class UnitFight;
class UnitInvisibleController;
class UnitSelectable;
class UnitSkinController;
struct UnitActionData;

/// One unit on the map: the hub of its parts, the keeper of its record, and the taker of its orders.
/// An accepted order always ends with ActionComplete, whoever dies on the way.
class Unit final : public Component, public IHavingAction {
public:
    enum class Origin { New, Restored };

    explicit Unit(const UnitTemplate& unitTemplate) : _template(unitTemplate) {}

    CallbackList<Unit&> ActionComplete; ///< An order has been carried out, or has come to nothing.
    CallbackList<int> HealthChanged;    ///< With the difference asked for, before it is applied.
    CallbackList<> Die;
    CallbackList<> Updated;

    /// For the spawner.
    void Initialize(HexDestination& ocuupatedHex, Fraction& owner, CityModifier* city, UnitInfo unitInfo,
                    std::string name, Origin origin);

    const std::string& ID() const { return _id; }
    UnitInfo GetUnitInfo() const { return _unitInfo; }
    void SetIUnitInfo(UnitInfo unitInfo);
    void SetMaintenance(float maintenance) { _unitInfo.MaintenanceCost = maintenance; }
    void UpdateUnit() { Updated.Raise(); }
    UnitType Type() const { return _unitInfo.UnitType; }

    /// False only while a spawned unit takes its first hex, which is why that declares no war.
    bool HasOwner() const { return _civilization; }
    Fraction& Owner() const { return *_civilization; }
    bool BelongsTo(const Fraction& civilization) const { return _civilization == &civilization; }
    bool BelongsToHuman() const;

    /// Its home city, if it has one.
    CityModifier* CityOwner() const { return _unitInfo.City; }
    void ClearCity() { _unitInfo.City = nullptr; }

    /// Throws for a dead unit, which has given its hex up.
    HexDestination& OccupatedHex() const;
    void SetOccupatedHex(HexDestination& hex);
    CityModifier* OccupatedCity() const;
    ::AgentType AgentType() const;
    bool IsWater() const; ///< A ship.
    bool IsVisible() const;
    bool IsDead() const { return _isDead; }

    /// Tells the unit that the fog over its hex has changed.
    void Unlock();

    /// A walk or a fight is under way.
    bool PerformsAnAction() const { return _isWalking || _isFighting; }
    /// It has been given no order yet in this step.
    bool CanDoAction() const { return _canDoAction; }
    /// It can still be given one.
    bool IsHaveAction() const { return _isHaveAction; }
    bool CheckIfPossibleToMove() const { return _isHaveAction; }
    /// A walk, even one that spends every point, leaves the step's one attack.
    bool MayAttack() const { return _unitInfo.CanAttack; }
    void LoseAction(bool visualize);
    void ActivateAction();
    void SetVisualStep(bool value);

    /// Orders a move to the hex or an attack on it. False when nothing comes of it.
    bool SetDestionation(HexDestination& hexDestination);
    void PrivatizeCity();
    void LootImprovment();

    /// Never kills: the caller does, if the result is a death.
    ChangeHealthAction ApplyHealth(int difference);
    /// The hex is free at once. Unless `emmidiete`, the body stays a while; with `happines` it leaves cheering.
    void Kill(bool emmidiete = false, bool happines = false);
    void ChangeOwner(Fraction& newOwner);

    void SetSelectEnable(bool value);
    void PlayJoy();

    void OnStepComplete() override;
    void OnStepNotAvailable() override;
    void OnStepAvailable() override;
    void Remove() override;

    UnitFight& GetUnitFight() const { return *_unitFight; }
    UnitSelectable& GetUnitSelectable() const { return *_unitSelectable; }
    HexAgent& GetHexAgent() const { return *_hexAgent; }

    /// Where the overhead widget sits, and where a missile or a healing effect meets the body.
    SceneObject& InfoPanelPoint() const { return _rig->OverheadPoint; }
    SceneObject& DamagePoint() const { return _rig->TargetPoint; }
    bool IsCaptureMarkerShown() const { return _rig->CaptureMarker.IsActive(); }

private:
    void Awake() override;

    void StartWalk(const UnitActionData& action);
    void StartAttack(const UnitActionData& action);
    void OnDestinationReached();
    void OnFightComplete();
    void CompleteOrderIfOver();
    void AnnounceArrival();

    void JoinOwner(Fraction& owner);
    void LeaveOwner();
    void LeaveHomeCity();
    void PlayDeath(bool happines);
    void SetCaptureMarker(bool isShown);
    bool StandsInForeignCity() const;

    const UnitTemplate& _template;
    std::optional<UnitRig> _rig;
    HexAgent* _hexAgent = nullptr;
    UnitSkinController* _unitSkinController = nullptr;
    UnitSelectable* _unitSelectable = nullptr;
    UnitFight* _unitFight = nullptr;
    UnitAnimator* _unitAnimator = nullptr;
    UnitInvisibleController* _unitInvisibleController = nullptr;

    Inject<PathManager> _pathManager;
    Inject<NoticesPort> _notifyManager;
    Inject<OverheadWidgetsPort> _overheadWidgets;
    Inject<EventManager> _eventManager;
    Inject<HapticsManager> _hapticsManager;

    std::string _id = "-1";
    UnitInfo _unitInfo;
    Handle<Fraction> _civilization;
    bool _canDoAction = false;
    bool _isHaveAction = false;
    bool _isDead = false;

    // A melee winner advances while its fight is still being wound up, so both can be true.
    bool _isWalking = false;
    bool _isFighting = false;
    bool _orderHadWalk = false;
    bool _orderHadFight = false;
};
