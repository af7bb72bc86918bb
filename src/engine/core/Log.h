#pragma once

#include "engine/core/CallbackList.h"

#include <fmt/format.h>

#include <string_view>

enum class LogLevel { Info, Warning, Error, Fault, Nothing };

class Log {
public:
    template <class... Arguments>
    static void Info(fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        Write(LogLevel::Info, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    template <class... Arguments>
    static void Warning(fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    template <class... Arguments>
    static void Error(fmt::format_string<Arguments...> format, Arguments&&... arguments)
    {
        Write(LogLevel::Error, fmt::format(format, std::forward<Arguments>(arguments)...));
    }

    static void Write(LogLevel level, std::string_view message);
    static CallbackList<LogLevel, std::string_view>& Written();

    /// Messages from this level up also go to the terminal. Warning, unless set.
    static void SetEchoLevel(LogLevel level);

    /// A log that is switched off still passes faults on.
    static void SetEnabled(bool isEnabled);
};
