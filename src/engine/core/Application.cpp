/*
 * Holds the engine's one Application and announces focus and pause together, with HasFocus already
 * updated, when the focus really changes.
 */
#include "engine/core/Application.h"

#include "engine/core/EngineStatic.h"

namespace {

EngineStatic<Application> application;

} // namespace

Application& Application::Get()
{
    return *application;
}

void Application::SetFocus(bool hasFocus)
{
    if (std::exchange(HasFocus, hasFocus) == hasFocus)
        return;
    FocusChanged.Raise(hasFocus);
    PauseChanged.Raise(!hasFocus);
}
