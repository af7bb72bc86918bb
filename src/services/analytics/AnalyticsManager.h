#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsService.h"

/// The game's one way to the analytics service. It is started together with the ads.
class AnalyticsManager final : public Component {
public:
    static void CustomEvent(std::string_view eventName, const EventParameters& parameters, bool bSendEventsBuffer);

    void Initialize() { _isInitialized = static_cast<bool>(_service); }

private:
    void Awake() override;

    Inject<AnalyticsService> _service;
    bool _isInitialized = false;
};
