/*
 * Fills the unit badges and the popups that the layer moves. Initialize ties a badge to a unit,
 * the unit's events refresh it, and OnDie unties it and resets it for the next one. A health
 * change makes the badge react and goes to OverheadWidgets, which sums the frame's changes into a
 * popup. Both kinds of widget share the rule that zero growth keeps them hidden and keeps Follow
 * from asking for their place.
 */
#include "interface/overhead/UnitInfoPanel.h"

#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "engine/assets/Assets.h"
#include "interface/overhead/OverheadWidgets.h"
#include "world/units/Unit.h"
#include "world/visuals/EffectsManager.h"

#include <algorithm>

namespace {

struct UnitInfoPanelSettings {
    // The opacity of a dimmed badge as a share of 1, so 0.5 is half.
    float AlfaPercent = 0.5F;
    float AlfaDuration = 0.5F;
    float ReactionDuration = 0;
    Vec3 PopupSpawnBias{0};
    Vec3 PopupMoveBias{0};
    float PopupMoveDuration = 0;
};
BOOST_DESCRIBE_STRUCT(UnitInfoPanelSettings, (),
                      (AlfaPercent, AlfaDuration, ReactionDuration, PopupSpawnBias, PopupMoveBias, PopupMoveDuration))

const Tuning<UnitInfoPanelSettings> SETTINGS("scene/UnitInfoPanel");

constexpr int SHAKES = 6;

} // namespace

void UnitHealthChangedVisualizer::Initialize(Vec3 unitPosition, int difference,
                                             std::function<void(UnitHealthChangedVisualizer&)> isOver)
{
    _growth = 1;
    _age = 0;
    // The sign is always written: 3 gives "+3" and -3 gives "-3".
    _text = ToQt(fmt::format("{:+}", difference));
    _isDamage = difference < 0;
    const Vec3 start = _position = unitPosition + SETTINGS->PopupSpawnBias;
    // Each step counts from the captured start rather than from the last position, so the steps
    // don't add up.
    const auto rise = [this, start](float progress) {
        _position = start + SETTINGS->PopupMoveBias * progress;
        _age = progress;
    };
    Animate(SETTINGS->PopupMoveDuration, rise).SetEase(Ease::InOutSine).OnComplete([this, isOver = std::move(isOver)] {
        // Growth must drop to 0 as well, because Follow would otherwise make the popup visible
        // again in the next frame.
        _growth = 0;
        setVisible(false);
        isOver(*this);
    });
}

void UnitInfoPanel::Initialize(Unit& unit, std::function<void(UnitInfoPanel&)> isOver)
{
    _isOver = std::move(isOver);
    _growth = 1;
    _unit = &unit;
    unit.Updated.Subscribe(*this, &UnitInfoPanel::UpdateInfo);
    unit.HealthChanged.Subscribe(*this, &UnitInfoPanel::OnHealthChanged);
    unit.Die.Subscribe(*this, &UnitInfoPanel::OnDie);
    UpdateOwner();
    UpdateInfo();
}

void UnitInfoPanel::UpdateOwner()
{
    _badgeColor = ToQt(_unit->Owner().Color());
    _iconColor = ToQt(_unit->Owner().Culture().UnitIconColor);
    _icon = ToQt(_unit->GetUnitInfo().Icon.Name);
}

void UnitInfoPanel::UpdateInfo()
{
    const UnitInfo info = _unit->GetUnitInfo();
    _health = info.CurrentHealth;
    _combatPower = info.GetAttackDamage();
    _badgeColor = ToQt(_unit->Owner().Color());
    _hasSecondLife = !info.LethalDamageReceived;
    _killsBack = info.KillEnemyOnDie;
}

void UnitInfoPanel::OnDie()
{
    // Without this the old unit's events would still reach a badge that already serves another.
    if (_unit) {
        _unit->Updated.Unsubscribe(*this);
        _unit->HealthChanged.Unsubscribe(*this);
        _unit->Die.Unsubscribe(*this);
    }
    // The tweens stop before the values are reset, since a running one would write over them.
    _fade.Stop();
    _growing.Stop();
    _reaction.Stop();
    setOpacity(1);
    _shake = 0;
    _pulse = 0;
    _growth = 0;
    _unit = nullptr;
    setVisible(false);
    // The callback is taken out before it is called, so a second call can't hand the same badge
    // over twice.
    if (_isOver)
        std::exchange(_isOver, nullptr)(*this);
}

void UnitInfoPanel::SetAlfaState(bool visible)
{
    _fade.Stop();
    _fade = TweenOpacity(*this, visible ? 1 : SETTINGS->AlfaPercent, SETTINGS->AlfaDuration);
}

void UnitInfoPanel::Grow(bool isShown, float seconds)
{
    const float target = isShown ? 1 : 0;
    _growing.Stop();
    // Starts from the present growth, so a change of direction halfway doesn't jump. Without a
    // duration the target is set at once.
    if (seconds > 0)
        _growing = Animate(_growth, target, seconds, [this](float now) { _growth = now; });
    else
        _growth = target;
}

Vec3 UnitInfoPanel::WorldPoint() const
{
    // Needs a unit. Follow asks only while growth is above 0, and OnDie sets it to 0 when it lets
    // the unit go.
    return _unit->InfoPanelPoint().Position();
}

void UnitInfoPanel::OnHealthChanged(int requested)
{
    // The unit announces the healing it asks for before its health is capped, so a unit that is already whole would
    // float a gain that never happens every turn. Show only the health that it can still take on.
    const UnitInfo info = _unit->GetUnitInfo();
    // With 8 health of 10, a healing of 5 becomes min(5, 2) = 2, and at 10 of 10 it becomes 0 and
    // is dropped below. Damage passes unchanged.
    const int difference =
        requested > 0 ? std::min(requested, std::max(0, info.GetHP() - info.CurrentHealth)) : requested;
    if (difference == 0 || !_unit->IsVisible())
        return;
    _reaction.Stop();
    // Damage shakes and healing pulses. The other value is set to 0, which clears what a reaction
    // stopped halfway has left.
    _reaction = Animate(SETTINGS->ReactionDuration, [this, difference](float progress) {
        _shake = difference < 0 ? Punch(progress, SHAKES, 1) : 0;
        _pulse = difference > 0 ? Punch(progress, 1, 0) : 0;
    });
    if (difference > 0)
        _effectsManager->Create(EffectType::Damage, _unit->DamagePoint().Position());
    Container::Resolve<OverheadWidgets>().PostponePopup(*_unit, difference);
}
