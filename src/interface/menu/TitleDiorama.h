#pragma once

#include "engine/scene/Component.h"

/// The island that sways behind the title. While its object is active, its camera is the one that draws.
class TitleDiorama final : public Component {
    void Awake() override;
};
