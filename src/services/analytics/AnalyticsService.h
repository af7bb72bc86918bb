#pragma once

#include "engine/records/SerializableDictionary.h"

#include <string>
#include <string_view>

using EventParameters = SerializableDictionary<std::string, int>;

/// Where analytics events go.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual void Report(std::string_view eventName, const EventParameters& parameters) = 0;

    /// Delivers what a service that sends in batches is still holding.
    virtual void SendEventsBuffer() {}
};
