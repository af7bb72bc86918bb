/*
 * Sets up the static state for a run, drives each frame in a fixed order and tears everything down
 * at the end. Work that runs within a frame comes first, then destruction and scene changes, then
 * the release of memory.
 */
#include "engine/Engine.h"

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/routines/Scheduler.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

Engine::Engine(const EngineOptions& options)
{
    // Has to come first: the lines below write into static state that a later reset would clear.
    EngineStaticBase::ResetAll();
    Application::Get().DataFolder = options.DataFolder;
    Resources::SetContentFolder(options.ContentFolder);
    Random::Seed(options.Seed);
}

Engine::~Engine()
{
    SceneObject::SceneRoot().DestroyChildren();
    SceneObject::KeptRoot().DestroyChildren();
    // Routines are freed between destroying the objects and releasing their memory, as in Step.
    // The final reset must follow the flush.
    Scheduler::FreeAll();
    SceneObject::FreeDestroyed();
    Preferences::Flush();
    EngineStaticBase::ResetAll();
}

void Engine::Step(float realSeconds)
{
    // Time moves before anything else, so the whole frame sees the same moment. Newcomers are
    // started before the first update they take part in.
    Time::Advance(realSeconds);
    Behaviour::StartNewcomers();
    Behaviour::UpdateAll();
    Scheduler::ResumeDue();
    Tween::AdvanceAll();
    Behaviour::LateUpdateAll();
    Scheduler::ResumeAtEndOfFrame();

    SceneObject::DestroyMarked();
    Scenes::OpenRequested();
    // Routines go first: their locals may still refer to what has died.
    Scheduler::FreeFinished();
    SceneObject::FreeDestroyed();

    Input::Get().EndFrame();
    Preferences::Flush();
}
