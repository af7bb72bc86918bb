#pragma once

#include "engine/scene/Component.h"

class CheatPage;
class DevGetTool;
class Dropdown;
class Fraction;
class HexDestination;
class PlayersManager;
class SelectionInputs;
class SimpleButton;
class StepByStepManager;

/// One cheat. It fills its page with controls, and brings them up to date whenever the page is shown.
class CheatTool : public Component {
public:
    explicit CheatTool(CheatPage& page) : _page(page) {}

protected:
    virtual void AddControls() = 0;
    virtual void Refresh() {}

    /// A button whose action runs only while a game is being played.
    SimpleButton& AddAction(std::string_view name, std::string_view caption, std::function<void()> action);

    Fraction& Human() const;
    HexDestination* SelectedHex() const;
    /// The civilisation chosen in the dropdown; null, with a word on the page, if it is out of the game.
    Fraction* LivingChoice(const Dropdown& fractions) const;

    CheatPage& _page;
    Inject<DevGetTool> _devGetTool;
    Inject<SelectionInputs> _selectionInputs;
    Inject<StepByStepManager> _stepByStepManager;

private:
    void Awake() final;
    bool IsGameRunning() const;

    Inject<PlayersManager> _playersManager;
};
