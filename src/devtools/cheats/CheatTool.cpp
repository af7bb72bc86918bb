/*
 * Gives the cheat tools their shared base: controls on a page, actions that run only during a
 * game, and access to the player, the selected hex and a chosen civilisation.
 */
#include "devtools/cheats/CheatTool.h"

#include "civilisations/fraction/Fraction.h"
#include "civilisations/fraction/Player.h"
#include "devtools/cheats/CheatPage.h"
#include "devtools/cheats/DevGetTool.h"
#include "framework/utilities/ListSupport.h"
#include "session/setup/SessionInstall.h"
#include "session/turns/PlayersManager.h"
#include "session/turns/StepByStepManager.h"
#include "world/selection/HexSelectable.h"
#include "world/selection/SelectionInputs.h"

void CheatTool::Awake()
{
    AddControls();
    _page.Shown.Subscribe(*this, [this] {
        // Comes before Refresh because it clears the message when a game is running, which would
        // wipe out a hint set by Refresh.
        _page.Require(IsGameRunning(), "No game is running.");
        if (IsGameRunning())
            Refresh();
    });
}

bool CheatTool::IsGameRunning() const
{
    return SessionInstall::SessionIsInitialized() && !_stepByStepManager->IsStopped();
}

SimpleButton& CheatTool::AddAction(std::string_view name, std::string_view caption, std::function<void()> action)
{
    return _page.AddButton(name, caption, [this, action = std::move(action)] {
        // Checked again at the click, since the game may have stopped after the page was shown.
        if (IsGameRunning())
            action();
    });
}

Fraction& CheatTool::Human() const
{
    return _playersManager->Player().Fraction();
}

HexDestination* CheatTool::SelectedHex() const
{
    const HexSelectable* hex = _selectionInputs->SelectedHex();
    return hex ? &hex->HexDestination() : nullptr;
}

Fraction* CheatTool::LivingChoice(const Dropdown& fractions) const
{
    // The dropdown's value serves as an index, so its entries must follow the order of
    // GetFractions. Callers get null for a defeated civilisation and have to stop there.
    Fraction* chosen = _devGetTool->GetFractions().at(fractions.Value());
    if (!Contains(_playersManager->DefeetedFractions(), chosen))
        return chosen;
    _page.SetMessage("That civilisation has been defeated.");
    return nullptr;
}
