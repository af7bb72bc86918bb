/*
 * Turns one border model to its side of the hex and puts off making it until it is first shown.
 */
#include "world/hexes/CityLine.h"

#include "engine/assets/Assets.h"
#include "engine/drawing/Model.h"

namespace {

struct CityLineSettings {
    ModelName Model; ///< Drawn along the +X side.
};
BOOST_DESCRIBE_STRUCT(CityLineSettings, (), (Model))

const Tuning<CityLineSettings> SETTINGS("scene/CityLine");

} // namespace

// Sides are 60 degrees apart, so side 2 is turned by 120.
CityLine::CityLine(SceneObject& surface, int side)
    : _surface(&surface), _turn(glm::angleAxis(glm::radians(360.0F / SIDES * static_cast<float>(side)), UP))
{}

Vec3 CityLine::Position() const
{
    // Side 3 is turned by 180 degrees, which gives the centre moved by -1 along X.
    return _surface->Position() + _turn * Vec3{1, 0, 0};
}

void CityLine::SetColor(Color color)
{
    // Kept even without a model, so that one made later starts in the right colour.
    _color = color;
    if (_model)
        _model->Tint = color;
}

bool CityLine::IsActive() const
{
    return _model && _model->Object().IsActive();
}

void CityLine::SetActive(bool isActive)
{
    // Hiding a line that was never shown makes no model.
    if (isActive && !_model) {
        _model = &_surface->CreateChild("Border").Add<Model>(SETTINGS->Model, _color);
        _model->Object().SetLocalRotation(_turn);
    }
    if (_model)
        _model->Object().SetActive(isActive);
}
