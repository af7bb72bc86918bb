#pragma once

#include "engine/drawing/Model.h"
#include "world/units/UnitRig.h"

/// Paints a unit and its boat in the owner's colour.
class UnitSkinController final : public Component {
public:
    explicit UnitSkinController(const UnitRig& rig) : _rig(rig) {}

    void SetTeamMaterial(Color material)
    {
        for (Model* model : _rig.Models())
            model->Tint = material;
    }

private:
    const UnitRig& _rig;
};
