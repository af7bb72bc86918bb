#pragma once

#include "services/analytics/AnalyticsService.h"

enum class AdRewardType;
struct SessionSettingsContainer;

/// A member's name is the event's.
enum class AnalyticsEventType { tutorial = 0, get_reward = 1, game_start = 3, game_end = 4 };
BOOST_DESCRIBE_ENUM(AnalyticsEventType, tutorial, get_reward, game_start, game_end)

/// The events that the game reports. Each carries one named number.
class AnalyticsEventTool {
public:
    static void SendEvent(AnalyticsEventType analyticsEventType, const EventParameters& parameters);
    static void SendEvent(std::string_view eventName, const EventParameters& parameters);
    static std::string_view GetEventNameByType(AdRewardType adRewardType);

    /// Before the choices that were left open are drawn.
    static void SendNewGameEvent(const SessionSettingsContainer& session);

    /// The best place is 1.
    static void SendGameEndEvent(const SessionSettingsContainer& session, int playerPosition);
};
