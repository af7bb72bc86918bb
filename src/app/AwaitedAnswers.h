#pragma once

#include "engine/core/EngineStatic.h"
#include "engine/core/Handle.h"

#include <functional>
#include <vector>

/// The dialogs that can hold a question for the player: an event card, an offer, a warning. While any of them waits
/// for its answer, nothing that would take the player's next tap, such as the ad break, comes over it.
class AwaitedAnswers {
public:
    /// `isWaiting` is asked for as long as the dialog lives.
    static void Watch(const Mortal& dialog, std::function<bool()> isWaiting);
    static bool Any();

private:
    struct Entry {
        Life Dialog;
        std::function<bool()> IsWaiting;
    };

    static inline EngineStatic<std::vector<Entry>> _entries;
};
