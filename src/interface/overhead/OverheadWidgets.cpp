/*
 * Makes the widgets over the world and moves them in one pass at the end of each frame. That pass
 * first turns the health changes gathered during the frame into popups, then drops the handles of
 * destroyed widgets, then lets each remaining widget follow the camera. Unit badges and popups are
 * reused: their callbacks put them on spare lists, while they stay in the list of widgets to move.
 */
#include "interface/overhead/OverheadWidgets.h"

#include "engine/assets/Assets.h"
#include "engine/drawing/Camera.h"
#include "engine/maths/Curve.h"
#include "framework/ui/base/UiRoot.h"
#include "interface/overhead/CityInfoPanel.h"
#include "world/camera/CameraContolller.h"
#include "world/units/Unit.h"

namespace {

struct OverheadWidgetsSettings {
    Curve ScaleByZoom; ///< From 0, the closest, to 1.
};
BOOST_DESCRIBE_STRUCT(OverheadWidgetsSettings, (), (ScaleByZoom))

const Tuning<OverheadWidgetsSettings> SETTINGS("scene/OverheadWidgets");

} // namespace

void OverheadWidgets::CreateCityWidget(CityModifier& city)
{
    Create<CityInfoPanel>("CityInfoPanel").Initialize(city);
}

void OverheadWidgets::CreateUnitWidget(Unit& unit)
{
    // A badge whose unit has died has no subject but is still listed. Dropping it here, before a
    // spare is taken, keeps a reused badge from being listed twice.
    std::erase_if(_unitWidgets, [](const Handle<UnitInfoPanel>& widget) { return !widget || !widget->Subject(); });
    std::erase(_spareUnitWidgets, nullptr);
    UnitInfoPanel* widget = nullptr;
    if (_spareUnitWidgets.empty()) {
        widget = &Create<UnitInfoPanel>("UnitInfoPanel");
    } else {
        widget = _spareUnitWidgets.back();
        _spareUnitWidgets.pop_back();
    }
    _unitWidgets.emplace_back(widget);
    // Units fall by the dozen in a turn, so the widgets of the dead are kept for the newly hired.
    widget->Initialize(unit, [this](UnitInfoPanel& spare) { _spareUnitWidgets.emplace_back(&spare); });
}

void OverheadWidgets::UpdateUnitWidget(Unit& unit)
{
    if (UnitInfoPanel* widget = WidgetOf(unit))
        widget->UpdateInfo();
}

void OverheadWidgets::SetUnitWidgetDimmed(Unit& unit, bool isDimmed)
{
    if (UnitInfoPanel* widget = WidgetOf(unit))
        widget->SetAlfaState(!isDimmed);
}

void OverheadWidgets::SetUnitWidgetVisible(Unit& unit, bool isVisible, float duration)
{
    if (UnitInfoPanel* widget = WidgetOf(unit))
        widget->Grow(isVisible, duration);
}

void OverheadWidgets::PostponePopup(const Unit& unit, int difference)
{
    // The place is copied at the first change of the frame, and later changes only add to the sum:
    // -3 and then +1 give one popup of -2.
    if (!_postponed.ContainsKey(unit.ID()))
        _postponed.Add(unit.ID(), {unit.Object().Position()});
    _postponed[unit.ID()].Difference += difference;
}

void OverheadWidgets::Awake()
{
    // Nothing here takes a press, so the search for what a press reaches may pass the whole layer by.
    setEnabled(false);
    Container::Bind<OverheadWidgets>(*this);
    Container::Bind<OverheadWidgetsPort>(*this);
    _cover.SetCovers(_covers);
    StartRoutine(FollowWorld());
}

Routine OverheadWidgets::FollowWorld()
{
    const Inject<CameraContolller> camera;
    for (;;) {
        co_await EndOfFrame{};
        ShowPopups();
        // Popups come first, so that new ones are placed in this same frame. The loop below uses
        // its handles unchecked, so the empty ones must go before it.
        std::erase(_widgets, nullptr);
        const float zoomScale = SETTINGS->ScaleByZoom.Evaluate(camera->FovPercent());
        const ScreenMapping mapping = camera->Camera().Mapping();
        for (OverheadWidget* widget : _widgets)
            widget->Follow(mapping, zoomScale, _cover);
    }
}

void OverheadWidgets::ShowPopups()
{
    for (const auto& [id, popup] : _postponed) {
        // Changes that cancel out, such as -2 and +2, show nothing.
        if (popup.Difference != 0)
            SparePopup().Initialize(popup.Position, popup.Difference,
                                    [this](UnitHealthChangedVisualizer& spare) { _sparePopups.emplace_back(&spare); });
    }
    _postponed.Clear();
}

/// A battle makes popups by the hundred, so those that have risen are kept for the next.
UnitHealthChangedVisualizer& OverheadWidgets::SparePopup()
{
    std::erase(_sparePopups, nullptr);
    if (_sparePopups.empty())
        return Create<UnitHealthChangedVisualizer>("UnitHealthChangedVisualizer");
    UnitHealthChangedVisualizer* popup = _sparePopups.back();
    _sparePopups.pop_back();
    return *popup;
}

template <class T>
T& OverheadWidgets::Create(const char* templateName)
{
    T& widget = UiRoot::Create<T>(templateName, *this);
    // Hidden until Follow has placed it, or it could be drawn before it has a position.
    widget.setVisible(false);
    _widgets.emplace_back(&widget);
    return widget;
}

UnitInfoPanel* OverheadWidgets::WidgetOf(const Unit& unit) const
{
    // A spare badge has a null subject, so it matches no unit.
    for (UnitInfoPanel* widget : _unitWidgets) {
        if (widget && widget->Subject() == &unit)
            return widget;
    }
    return nullptr;
}
