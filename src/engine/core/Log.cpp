/*
 * Sends a message first to stderr, if its level reaches the echo level, and then to the listeners
 * of Written. Switching the log off stops both, except for faults.
 */
#include "engine/core/Log.h"

#include "engine/core/EngineStatic.h"

#include <array>
#include <cstdio>

namespace {

struct LogState {
    CallbackList<LogLevel, std::string_view> Written;
    LogLevel EchoLevel = LogLevel::Warning;
    bool IsEnabled = true;
};

EngineStatic<LogState> state;

// Indexed by LogLevel, so the order must match. Nothing has no name: it serves as an echo level
// above Fault, which keeps the terminal quiet.
constexpr std::array LEVEL_NAMES{"info", "warning", "error", "fault"};

} // namespace

void Log::Write(LogLevel level, std::string_view message)
{
    if (!state->IsEnabled && level != LogLevel::Fault)
        return;
    if (level >= state->EchoLevel)
        std::fputs(fmt::format("{}: {}\n", LEVEL_NAMES.at(static_cast<size_t>(level)), message).c_str(), stderr);
    state->Written.Raise(level, message);
}

CallbackList<LogLevel, std::string_view>& Log::Written()
{
    return state->Written;
}

void Log::SetEchoLevel(LogLevel level)
{
    state->EchoLevel = level;
}

void Log::SetEnabled(bool isEnabled)
{
    state->IsEnabled = isEnabled;
}
