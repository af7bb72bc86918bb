#pragma once

#include <exception>
#include <string_view>

/// Exceptions that ended a callback or a routine. The frame goes on; tests and tools fail on them.
class Faults {
public:
    static void Report(std::string_view what);
    static int Count();

    /// Runs one callback; an exception ends it and becomes a fault.
    template <class Callback>
    static void Contain(Callback&& callback)
    {
        try {
            callback();
        } catch (const std::exception& error) {
            Report(error.what());
        }
    }
};
