/*
 * Shows, hides, greys and finally removes a unit's figure. Each hex change is compared with the
 * last known visibility, and only a difference starts a fade, switches the tap area and updates
 * the overhead widget. Greying and fading run as separate tweens, so one can start without
 * stopping the other.
 */
#include "world/units/UnitInvisibleController.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/ai/BarbariansSettings.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/Fraction.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/Model.h"
#include "engine/physics/Collider.h"
#include "ports/NoticesPort.h"
#include "ports/OverheadWidgetsPort.h"
#include "session/setup/SessionInstall.h"
#include "world/hexes/HexDestination.h"
#include "world/hexes/HexNeighbor.h"
#include "world/movement/HexAgent.h"
#include "world/units/Unit.h"
#include "world/visuals/EffectsManager.h"

namespace {

struct UnitInvisibleControllerSettings {
    float AlphaDuration = 0;
    Color LightEmmisionColor; ///< The glow of a spent unit.
};
BOOST_DESCRIBE_STRUCT(UnitInvisibleControllerSettings, (), (AlphaDuration, LightEmmisionColor))

const Tuning<UnitInvisibleControllerSettings> SETTINGS("scene/UnitInvisibleController");

constexpr float WIDGET_SHRINK_SECONDS = 0.25F;

} // namespace

void UnitInvisibleController::Initialize()
{
    // Sets the starting state without a fade, before any hex change can arrive.
    SetVisible(_unit.IsVisible(), true);
    _unit.GetHexAgent().CurrentHexChanged.Subscribe(*this, &UnitInvisibleController::OnHexChanged);
}

void UnitInvisibleController::SetGrayState(bool value, bool immidiete)
{
    const auto glow = [this](Color emission) {
        for (Model* model : _rig.Models())
            model->Emission = emission;
    };
    const Color target = value ? SETTINGS->LightEmmisionColor : BLACK;
    // The old tween is stopped even for an immediate change, or it would paint over the new
    // colour.
    _greying.Stop();
    if (immidiete)
        glow(target);
    else
        _greying = Animate(_rig.Body.Emission, target, SETTINGS->AlphaDuration, glow).SetEase(Ease::Linear);
}

void UnitInvisibleController::SetMeshAlfaState(float value, bool emmidiete)
{
    const auto fade = [this](float alpha) {
        // The figure is switched off only when alpha reaches 0, and on again with the first step
        // above it.
        _rig.Figure.SetActive(alpha > 0);
        for (Model* model : _rig.Models())
            model->Alpha = alpha;
    };
    _fading.Stop();
    if (emmidiete)
        fade(value);
    else
        _fading = Animate(std::min(_rig.Body.Alpha, _rig.Models().back()->Alpha), value, SETTINGS->AlphaDuration, fade);
}

void UnitInvisibleController::Die(bool happines, float delay)
{
    if (happines) {
        Invoke(delay, [this] { DestroyUnitWithPoof(); });
        return;
    }
    SetMeshAlfaState(0, false);
    // Waits as long as the fade lasts, so the object goes once it can no longer be seen.
    Invoke(SETTINGS->AlphaDuration, [this] { DestroyUnit(); });
}

void UnitInvisibleController::OnHexChanged(const HexDestination& hex)
{
    if (hex.HexNeighbor().IsUnlocked() != _isVisiableNow)
        SetVisible(!_isVisiableNow, false);
}

void UnitInvisibleController::SetVisible(bool isVisible, bool atOnce)
{
    _isVisiableNow = isVisible;
    // A unit under fog must not react to taps that would give it away.
    _rig.TapArea.SetEnabled(isVisible);
    SetMeshAlfaState(isVisible ? 1 : 0, atOnce);
    const float seconds = isVisible ? SETTINGS->AlphaDuration : WIDGET_SHRINK_SECONDS;
    _overheadWidgets->SetUnitWidgetVisible(_unit, isVisible, atOnce ? 0 : seconds);
    if (isVisible)
        AnnounceFirstSight();
}

// Runs whenever the unit comes into view. The guard unlocks a fraction only once, while a neutral
// owner's notice waits until the session is initialized, so units placed during set-up stay quiet.
void UnitInvisibleController::AnnounceFirstSight()
{
    Fraction& owner = _unit.Owner();
    if (!owner.IsNeutral() && !owner.IsUnlockedForPlayer())
        owner.UnlockForPlayer();
    if (owner.IsNeutral() && SessionInstall::SessionIsInitialized()) {
        const std::string message = _globalSOContainer->BarbariansSettings->BarbariansComingMessageLocale();
        _notifyManager->SendNotify(message, NOTICE_SECONDS, owner.Culture().Icon);
    }
}

void UnitInvisibleController::DestroyUnitWithPoof()
{
    // Created before the unit is destroyed, while its position can still be read.
    _effectsManager->Create(EffectType::Build, Object().Position());
    DestroyUnit();
}
