/*
 * Triggers the death clip on one model and fades it to nothing at the same time.
 */
#include "world/units/UnitDieModel.h"

#include "engine/assets/Assets.h"
#include "engine/drawing/Model.h"

namespace {

struct UnitDieModelSettings {
    float AlphaDuration = 0;
};
BOOST_DESCRIBE_STRUCT(UnitDieModelSettings, (), (AlphaDuration))

const Tuning<UnitDieModelSettings> SETTINGS("scene/UnitDieModel");

} // namespace

void UnitDieModel::Create()
{
    _model.Animation.SetTrigger("Die");
    SetMeshAlfaState(0, false);
}

void UnitDieModel::SetMeshAlfaState(float value, bool immidiete)
{
    // Stops an earlier fade first, so two never write the alpha at once. An immediate call sets
    // the value with no tween.
    Tween::StopAll(*this);
    if (immidiete)
        _model.Alpha = value;
    else
        Animate(_model.Alpha, value, SETTINGS->AlphaDuration, [this](float now) {
            _model.Alpha = now;
        }).SetEase(Ease::InQuad);
}
