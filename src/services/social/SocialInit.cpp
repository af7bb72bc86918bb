/*
 * Reports an activation on waking and after each pause, initialising the service first if
 * necessary.
 */
#include "services/social/SocialInit.h"

#include "engine/core/Application.h"
#include "services/social/SocialService.h"

void SocialInit::Awake()
{
    Object().KeepAcrossScenes();
    ReportActivation();
    Application::Get().PauseChanged.Subscribe(*this, [this](bool isPaused) {
        if (!isPaused)
            ReportActivation();
    });
}

void SocialInit::ReportActivation() const
{
    // The callback holds the service itself, not this component.
    if (_service->IsInitialized())
        _service->ActivateApp();
    else
        _service->Initialize([service = _service] { service->ActivateApp(); });
}
