#pragma once

#include "engine/assets/Sprite.h"
#include "engine/drawing/Animator.h"
#include "engine/scene/Listed.h"

#include <string>

struct ModelAsset;

/// Has its object drawn as a model. It is only data: the renderer reads it.
class Model final : public Listed<Model> {
public:
    explicit Model(ModelName name, Color tint = WHITE) : Tint(tint), _name(std::move(name)) {}

    Color Tint;             ///< The colour of the shapes painted "tint".
    Color Emission = BLACK; ///< Light of its own, which washes the model out.
    float Alpha = 1;
    std::string HiddenPart;
    float HiddenPartScale = 0; ///< Above 0 the hidden part is drawn that large, so that it can grow back.
    Animator Animation;

    const ModelName& Name() const { return _name; }
    void SetName(ModelName name)
    {
        _name = std::move(name);
        Resolved = nullptr;
    }

    /// The renderer's note of what the name stands for.
    mutable const ModelAsset* Resolved = nullptr;

private:
    ModelName _name;
};
