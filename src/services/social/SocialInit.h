#pragma once

#include "engine/scene/Component.h"

class SocialService;

/// Tells the social service of the app's start and of every return to it.
class SocialInit final : public Component {
private:
    void Awake() override;
    void ReportActivation() const;

    Inject<SocialService> _service;
};
