/*
 * Steps through a fixed array of stages, using the saved count of finished stages as the index of
 * the one to run. Awake creates the stages and loads the progress, and StartTutorial locks input
 * and begins the due stage after a delay. When its script ends, a stage calls CompleteStage, which
 * saves and starts the next.
 */
#include "interface/tutorial/TutorialController.h"

#include "app/TutorialStatus.h"
#include "engine/assets/Assets.h"
#include "framework/ui/buttons/ButtonsManager.h"
#include "interface/gameplay/UIController.h"
#include "interface/tutorial/TutorialStages.h"
#include "world/selection/SelectionInputs.h"

namespace {

struct TutorialControllerSettings {
    float StartDeley = 1;
};
BOOST_DESCRIBE_STRUCT(TutorialControllerSettings, (), (StartDeley))

const Tuning<TutorialControllerSettings> SETTINGS("tutorial/TutorialController");

} // namespace

bool TutorialController::InProcess()
{
    return TutorialStatus::InProcess();
}

void TutorialController::StartTutorial()
{
    ButtonsManager::LockAll();
    _selectionInputs->LockAll();
    _uIController->DiplomacyButton().setVisible(false);
    Invoke(SETTINGS->StartDeley, [this] { StartStages(); });
    TutorialStatus::SetInProcess(true);
}

void TutorialController::CompleteStage()
{
    // One write, so that no quit can leave the count past the last stage without the flag.
    _tutorialData.IsCompleted = ++_tutorialData.StagesCompleted >= TutorialSession::STAGES_COUNT;
    _tutorialData.Save();
    if (!_tutorialData.IsCompleted)
        StartStages();
}

void TutorialController::Awake()
{
    SceneObject& object = Object();
    // The order here is the order of play and gives the saved count its meaning: a count of 2
    // resumes at ThirdStepStage. Moving a stage changes where stored progress resumes.
    _stages = {&object.Add<BuyUnitStage>(), &object.Add<SecondStepStage>(), &object.Add<ThirdStepStage>(),
               &object.Add<FourthStage>(), &object.Add<FinalStage>()};
    Initialize();
}

void TutorialController::OnDestroy()
{
    TutorialStatus::SetInProcess(false);
}

void TutorialController::StartStages()
{
    // A count past the last stage makes at() throw, so this must not be reached once the tutorial
    // is completed.
    _stages.at(_tutorialData.StagesCompleted)->OnStartStage();
}
