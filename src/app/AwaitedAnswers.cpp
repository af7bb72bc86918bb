/*
 * Keeps dialogs with their question checks; entries of dead dialogs are skipped by Any and dropped
 * at the next Watch.
 */
#include "app/AwaitedAnswers.h"

#include <algorithm>

void AwaitedAnswers::Watch(const Mortal& dialog, std::function<bool()> isWaiting)
{
    std::erase_if(*_entries, [](const Entry& entry) { return !entry.Dialog; });
    _entries->push_back({dialog.GetLife(), std::move(isWaiting)});
}

bool AwaitedAnswers::Any()
{
    return std::ranges::any_of(*_entries, [](const Entry& entry) { return entry.Dialog && entry.IsWaiting(); });
}
