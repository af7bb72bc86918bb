#pragma once

#include "services/analytics/AnalyticsService.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

/// An analytics service that keeps what it is told, one "event key=value" line a value.
class RecordedAnalytics : public AnalyticsService {
public:
    void Report(std::string_view eventName, const EventParameters& parameters) override
    {
        for (const auto& [key, value] : parameters)
            Events.push_back(fmt::format("{} {}={}", eventName, key, value));
    }

    std::vector<std::string> Events;
};
