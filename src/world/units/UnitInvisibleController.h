#pragma once

#include "engine/scene/Component.h"

class EffectsManager;
class HexDestination;
class NoticesPort;
class OverheadWidgetsPort;
class Unit;
struct GlobalSOContainer;
struct UnitRig;

/// Hides a unit under the fog, washes it out when it is spent, and takes its body away when it has died.
/// It also tells the human who has come into view.
class UnitInvisibleController final : public Component {
public:
    UnitInvisibleController(Unit& unit, const UnitRig& rig) : _unit(unit), _rig(rig) {}

    void Initialize();
    bool IsVisible() const { return _isVisiableNow; }
    void SetGrayState(bool value, bool immidiete);
    void SetMeshAlfaState(float value, bool emmidiete);

    /// Fades the body out, or with `happines` lets it go in a puff after the delay.
    void Die(bool happines, float delay);

private:
    void OnHexChanged(const HexDestination& hex);
    void SetVisible(bool isVisible, bool atOnce);
    void AnnounceFirstSight();
    void DestroyUnit() { Object().Destroy(); }
    void DestroyUnitWithPoof();

    Inject<NoticesPort> _notifyManager;
    Inject<OverheadWidgetsPort> _overheadWidgets;
    Inject<EffectsManager> _effectsManager;
    Inject<GlobalSOContainer> _globalSOContainer;
    Unit& _unit;
    const UnitRig& _rig;
    Tween _fading;
    Tween _greying;
    bool _isVisiableNow = false;
};
