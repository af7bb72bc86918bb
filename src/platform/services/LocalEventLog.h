#pragma once

#include "engine/scene/Component.h"
#include "services/analytics/AnalyticsService.h"
#include "services/social/SocialService.h"

#include <cstdint>

/// Keeps analytics events and activations in the data folder, a line of JSON each. Nothing leaves the device.
class LocalEventLog final : public Component, public AnalyticsService, public SocialService {
public:
    static constexpr const char* FILE_NAME = "Events.jsonl";

    /// A full file takes the place of the one before it.
    static constexpr const char* OLDER_FILE_NAME = "Events.older.jsonl";
    static constexpr std::uintmax_t FULL_SIZE = 128ULL * 1024;

    void Report(std::string_view eventName, const EventParameters& parameters) override;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::function<void()> onComplete) override;
    void ActivateApp() override { Report("app_activated", {}); }

private:
    void Awake() override;

    bool _isInitialized = false;
};
