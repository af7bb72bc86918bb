/*
 * Hands events to the analytics service through the instance that Awake binds in the container. An
 * event sent before that, or before Initialize has found a service, is logged as an error and
 * dropped.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"

void AnalyticsManager::CustomEvent(std::string_view eventName, const EventParameters& parameters,
                                   bool bSendEventsBuffer)
{
    const AnalyticsManager* manager = Container::Find<AnalyticsManager>();
    if (!manager) {
        Log::Error("[Brixmoor] Analytics Manager doesn't exist!");
        return;
    }
    if (!manager->_isInitialized) {
        Log::Error("[Brixmoor] The analytics service is not initialized!");
        return;
    }
    manager->_service->Report(eventName, parameters);
    if (bSendEventsBuffer)
        manager->_service->SendEventsBuffer();
}

void AnalyticsManager::Awake()
{
    Object().KeepAcrossScenes();
    Container::Bind<AnalyticsManager>(*this);
}
