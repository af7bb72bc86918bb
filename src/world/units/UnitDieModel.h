#pragma once

#include "engine/scene/Component.h"

class Model;

/// The end of a machine, a ship or a boat: it breaks up and fades at once.
class UnitDieModel final : public Component {
public:
    explicit UnitDieModel(Model& model) : _model(model) {}

    void Create();
    void SetMeshAlfaState(float value, bool immidiete);

private:
    Model& _model;
};
