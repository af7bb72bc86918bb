#pragma once

#include "engine/core/Random.h"
#include "engine/drawing/Model.h"

/// Starts a model's idle clip somewhere in its middle, so that neighbours do not move in step.
class SetIdleRandomFrame final : public Component {
public:
    SetIdleRandomFrame(Model& model, bool randomOnInit)
        : _animator(model.Animation, model.GetLife()), _randomOnInit(randomOnInit)
    {}

    void Set() { _animator->Play(Animator::IDLE, Random::Looks().Range(0.0F, 1.0F)); }

private:
    void Start() override
    {
        if (_randomOnInit)
            Set();
    }

    Handle<Animator> _animator;
    bool _randomOnInit;
};
