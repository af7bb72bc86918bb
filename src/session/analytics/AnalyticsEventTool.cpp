/*
 * Turns the start and end of a game into analytics events with a single key and number each, sent
 * through AnalyticsManager. The game's number is counted in the preferences at the start and read
 * again at the end, which ties the two together.
 */
#include "session/analytics/AnalyticsEventTool.h"

#include "engine/core/Preferences.h"
#include "framework/text/StringUtility.h"
#include "services/ads/AdRewardType.h"
#include "services/analytics/AnalyticsManager.h"
#include "session/setup/SessionSettingsContainer.h"

#include <algorithm>
#include <limits>

namespace {

constexpr const char* GAMES_STARTED_KEY = "Session";

template <class Choice>
std::string NameOf(Choice choice)
{
    return ToLower(EnumName(choice));
}

// For choices that may be left open when the game starts.
template <class Choice>
std::string NameOrRandom(Choice choice)
{
    return choice == Choice::None ? "random" : NameOf(choice);
}

void Send(AnalyticsEventType type, const std::string& key, int value)
{
    AnalyticsEventTool::SendEvent(type, {{key, value}});
}

} // namespace

void AnalyticsEventTool::SendEvent(AnalyticsEventType analyticsEventType, const EventParameters& parameters)
{
    SendEvent(EnumName(analyticsEventType), parameters);
}

void AnalyticsEventTool::SendEvent(std::string_view eventName, const EventParameters& parameters)
{
    // The false leaves the sending of a batch to the service.
    AnalyticsManager::CustomEvent(eventName, parameters, false);
}

std::string_view AnalyticsEventTool::GetEventNameByType(AdRewardType adRewardType)
{
    return EnumName(adRewardType);
}

void AnalyticsEventTool::SendNewGameEvent(const SessionSettingsContainer& session)
{
    // A stored 4 gives 5 and a negative number gives 1. The largest int is first lowered by one,
    // so the addition cannot overflow and the count stays there.
    const int gameNumber =
        std::clamp(Preferences::GetInt(GAMES_STARTED_KEY), 0, std::numeric_limits<int>::max() - 1) + 1;
    Preferences::SetInt(GAMES_STARTED_KEY, gameNumber);

    // The choice is part of the key, since values are only integers; an open culture gives
    // "fraction_random" with 1.
    Send(AnalyticsEventType::game_start, "fraction_" + NameOrRandom(session.SelectedCulture()), 1);
    Send(AnalyticsEventType::game_start, "map_" + NameOrRandom(session.SelectedMapType()), 1);
    Send(AnalyticsEventType::game_start, "game_mode_" + NameOrRandom(session.SelectedGameMode()), 1);
    Send(AnalyticsEventType::game_start, "game_number", gameNumber);
}

void AnalyticsEventTool::SendGameEndEvent(const SessionSettingsContainer& session, int playerPosition)
{
    // Here the value is the player's position, and a mode of None is sent as "none", not "random".
    Send(AnalyticsEventType::game_end, "game_mode_" + NameOf(session.SelectedGameMode()), playerPosition);
    Send(AnalyticsEventType::game_end, "difficulty_" + NameOf(session.SelectedDifficulty()), playerPosition);
    Send(AnalyticsEventType::game_end, "game_number", Preferences::GetInt(GAMES_STARTED_KEY));
}
