#pragma once

#include "engine/maths/Color.h"
#include "engine/maths/Maths.h"

class Model;
class SceneObject;

/// The piece of a territory's border along one side of a hex. Its model is made when it is first shown.
class CityLine {
public:
    static constexpr int SIDES = 6;

    CityLine(SceneObject& surface, int side);

    /// A point just beyond the side.
    Vec3 Position() const;
    void SetColor(Color color);
    bool IsActive() const;
    void SetActive(bool isActive);

private:
    SceneObject* _surface;
    Quat _turn;
    Color _color;
    Model* _model = nullptr;
};
