/*
 * Supplies the steps that stage scripts await: a spoken line, a button, a selection in the world,
 * the end of a turn. They lock input first, open what the step needs and then wait for an event.
 * OnStartStage pays the stage's money and starts PlayAndReport, which runs the script and then
 * hands control back to the controller.
 */
#include "interface/tutorial/TutorialStage.h"

#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "framework/ui/base/UiRoot.h"
#include "framework/ui/buttons/ButtonsManager.h"
#include "interface/tutorial/DialoguePanel.h"
#include "interface/tutorial/TutorialController.h"
#include "interface/tutorial/TutorialPointer.h"
#include "session/analytics/AnalyticsEventTool.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"
#include "world/selection/InputPanel.h"
#include "world/selection/SelectionInputs.h"

namespace {

// Searches depth first and returns the first match. An invisible item cuts off its whole branch,
// so a button inside a hidden panel is not found.
SimpleButton* FindVisibleButton(QQuickItem& item, const char* name)
{
    if (!item.isVisible())
        return nullptr;
    if (auto* button = qobject_cast<SimpleButton*>(&item); button && item.objectName() == name)
        return button;
    const QList<QQuickItem*> children = item.childItems();
    for (QQuickItem* child : children) {
        if (SimpleButton* found = FindVisibleButton(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

void TutorialStage::OnStartStage()
{
    Human().AddCurrency(nullptr, CurrencyType::Gold, static_cast<float>(_settings.StartStageMoney));
    StartRoutine(PlayAndReport());
}

Routine TutorialStage::StartDialogue(std::string key, std::optional<Vec3> subject)
{
    // The input panel stays stopped after the line is tapped away, until HideDialogue. A script
    // that uses this directly must therefore end its run of lines with Say or HideDialogue.
    _inputPanel->SetStop(true);
    LockAll();
    _dialoguePanel->DoText(_settings.Dialogues[key].Text(), key, subject);
    co_await Await(&_dialoguePanel->DialogueComplete);
}

void TutorialStage::HideDialogue()
{
    _dialoguePanel->Hide();
    _inputPanel->SetStop(false);
}

Routine TutorialStage::Say(std::string key, std::optional<Vec3> subject)
{
    co_await StartDialogue(std::move(key), subject);
    HideDialogue();
}

Task<SimpleButton*> TutorialStage::Allow(const char* buttonName, float pointerDelay)
{
    LockAll();
    SimpleButton* button = nullptr;
    // Looks again each frame, because the button may sit in a panel that is yet to open. The stage
    // waits here for as long as no visible button bears the name.
    while (!(button = FindVisibleButton(UiRoot::Get().Screen(), buttonName)))
        co_await NextFrame{};
    ButtonsManager::AddButton(*button);
    _tutorialPointer->SetFollowUI(*button, pointerDelay);
    co_return button;
}

Routine TutorialStage::AwaitPress(const char* buttonName, float pointerDelay)
{
    SimpleButton* button = co_await Allow(buttonName, pointerDelay);
    co_await Await(&button->Clicked);
}

Routine TutorialStage::AwaitSelection(IWorldSelectable* selectable, SceneObject* place)
{
    LockAll();
    // Everything is locked before this wait, so nothing can be tapped until the human's step
    // opens.
    co_await Until{[this] { return _stepByStepManager->IsHumanStepOpen(); }};
    _selectionInputs->SetAvailableToSelect(*selectable);
    _tutorialPointer->SetFollowWorld(*place, 0);
    co_await Await(&_selectionInputs->SomeSelected);
}

Routine TutorialStage::AwaitEndOfTurn()
{
    co_await Allow("endTurn", 0);
    // The press itself is not awaited; the step is over when BeforePlayerStartStep is raised.
    co_await Await(&_stepByStepManager->BeforePlayerStartStep);
}

void TutorialStage::LockAll()
{
    _selectionInputs->LockAll();
    ButtonsManager::LockAll();
    _tutorialPointer->Deactivate();
}

void TutorialStage::UnlockAll()
{
    _selectionInputs->UnlockAll();
    ButtonsManager::UnlockAll();
}

Fraction& TutorialStage::Human() const
{
    return _playersManager->Player().Fraction();
}

Routine TutorialStage::PlayAndReport()
{
    // The report and the count come after the whole script, so a stage cut short by a quit is not
    // counted and starts from its beginning next time.
    co_await Play();
    AnalyticsEventTool::SendEvent(AnalyticsEventType::tutorial, {{_name, 1}});
    _tutorialController->CompleteStage();
}
