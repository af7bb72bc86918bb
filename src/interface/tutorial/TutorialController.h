#pragma once

#include "engine/scene/Component.h"
#include "session/tutorial/TutorialData.h"
#include "session/tutorial/TutorialSession.h"

#include <array>

class SelectionInputs;
class TutorialStage;
class UIController;

/// Runs the tutorial's stages in order, and stores the progress after each.
class TutorialController final : public Component {
public:
    void Initialize() { _tutorialData = TutorialData::LoadData(); }
    bool TutorialIsCompleted() const { return _tutorialData.IsCompleted; }
    static bool InProcess();

    /// Locks the game, and after a moment begins the stage that is due.
    void StartTutorial();
    void CompleteStage();

private:
    void Awake() override;
    void OnDestroy() override;
    void StartStages();

    Inject<SelectionInputs> _selectionInputs;
    Inject<UIController> _uIController;
    std::array<TutorialStage*, TutorialSession::STAGES_COUNT> _stages{};
    TutorialData _tutorialData;
};
