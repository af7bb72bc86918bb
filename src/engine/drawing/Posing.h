#pragma once

#include "engine/drawing/Animator.h"
#include "engine/models/ModelAsset.h"

#include <span>

/// Moves a model from rest into the pose that its animator's clips give it now, with short fades between them.
/// A clip that the model lacks leaves it at rest. A looping base clip runs `stagger` seconds ahead.
void ApplyAnimation(const ModelAsset& model, const Animator& animator, float stagger, std::span<PartPose> pose);
