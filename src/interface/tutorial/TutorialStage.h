#pragma once

#include "engine/records/SerializableDictionary.h"
#include "engine/scene/Component.h"
#include "framework/text/LocaleKey.h"

#include <optional>

class DialoguePanel;
class Fraction;
class IWorldSelectable;
class InputPanel;
class PlayersManager;
class SelectionInputs;
class SimpleButton;
class StepByStepManager;
class TutorialController;
class TutorialPointer;

struct TutorialStageSettings {
    int StartStageMoney = 0;
    SerializableDictionary<std::string, LocaleKey> Dialogues;
};
BOOST_DESCRIBE_STRUCT(TutorialStageSettings, (), (StartStageMoney, Dialogues))

/// One scripted piece of the first game, written as a routine. At any moment just one thing reacts to the player.
class TutorialStage : public Component {
public:
    void OnStartStage();

protected:
    /// How long a panel takes to open before the hand points into it.
    static constexpr float PANEL_SECONDS = 0.4F;

    /// The name is the one that analytics knows the stage by.
    TutorialStage(const char* name, const TutorialStageSettings& settings) : _name(name), _settings(settings) {}

    virtual Routine Play() = 0;

    /// Has the adviser say a line, until the player taps it away. The box stays for the next line, and keeps clear of
    /// the place that the line speaks of, if any.
    Routine StartDialogue(std::string key, std::optional<Vec3> subject = {});
    void HideDialogue();

    /// A line, after which the box closes.
    Routine Say(std::string key, std::optional<Vec3> subject = {});

    /// Lets only the button of that name react, as soon as it is on the screen, and points at it.
    Task<SimpleButton*> Allow(const char* buttonName, float pointerDelay);

    /// The same, until it has been pressed.
    Routine AwaitPress(const char* buttonName, float pointerDelay);

    /// Lets only that be tapped in the world, and points at it until it is.
    Routine AwaitSelection(IWorldSelectable* selectable, SceneObject* place);
    Routine AwaitEndOfTurn();

    enum class Afterwards { Locked, Free };

    /// Until the list is raised. Everything is locked from that very moment, so that a second tap does nothing, unless
    /// play is to go on freely.
    template <class... Arguments>
    Routine Await(CallbackList<Arguments...>* list, Afterwards afterwards = Afterwards::Locked)
    {
        const auto isRaised = std::make_shared<bool>();
        list->SubscribeOnce(*this, [this, isRaised, afterwards] {
            *isRaised = true;
            if (afterwards == Afterwards::Locked)
                LockAll();
        });
        co_await Until{[isRaised] { return *isRaised; }};
    }

    void LockAll();
    void UnlockAll();
    Fraction& Human() const;

    Inject<PlayersManager> _playersManager;
    Inject<SelectionInputs> _selectionInputs;

private:
    Routine PlayAndReport();

    Inject<DialoguePanel> _dialoguePanel;
    Inject<TutorialController> _tutorialController;
    Inject<InputPanel> _inputPanel;
    Inject<StepByStepManager> _stepByStepManager;
    Inject<TutorialPointer> _tutorialPointer;
    const char* _name;
    const TutorialStageSettings& _settings;
};
