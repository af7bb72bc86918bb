/*
 * Keeps one list of buttons and one flag for the whole program. While the flag is off every button
 * passes; while it is on, only the listed ones do, so a lock with an empty list stops all that
 * ask.
 */
#include "framework/ui/buttons/ButtonsManager.h"

#include "framework/ui/buttons/SimpleButton.h"

namespace {

EngineStatic<std::vector<Handle<SimpleButton>>> availableButtons;
EngineStatic<bool> filter;

} // namespace

void ButtonsManager::LockAll()
{
    availableButtons->clear();
    *filter = true;
}

void ButtonsManager::UnlockAll()
{
    availableButtons->clear();
    *filter = false;
}

void ButtonsManager::AddButton(SimpleButton& simpleButton)
{
    availableButtons->emplace_back(&simpleButton);
    *filter = true;
}

bool ButtonsManager::ButtonIsAvailable(const SimpleButton& simpleButton)
{
    return !*filter || std::count(availableButtons->begin(), availableButtons->end(), &simpleButton) > 0;
}

void ButtonsManager::Awake()
{
    *filter = false;
}
