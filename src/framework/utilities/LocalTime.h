#pragma once

#include "engine/core/Time.h"

#include <chrono>
#include <optional>
#include <string>

/// A date and time of day as the player's own clock shows it.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// Stands for "never".
inline constexpr LocalTime MINIMUM_DATE = std::chrono::local_days{std::chrono::year{1} / 1 / 1};

inline constexpr const char* ISO_TIME_FORMAT = "yyyy-MM-ddTHH:mm:ss";

LocalTime ToLocalTime(WallTime time);
LocalTime LocalNow();
int HourOfDay(LocalTime time);

/// A format is written like "MM/dd/yyyy HH:mm" and does not depend on the player's language.
std::string FormatTime(LocalTime time, const char* format);
std::optional<LocalTime> ParseTime(const std::string& text, const char* format);
