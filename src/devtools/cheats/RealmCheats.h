#pragma once

#include "civilisations/fraction/CurrencyType.h"
#include "devtools/cheats/CheatTool.h"

class EventManager;
class GameEvent;
class HexUnlocker;
class PausePanel;

// The cheats that need nothing to be selected.

/// Fills or empties the human's wallet.
class WalletTool final : public CheatTool {
public:
    using CheatTool::CheatTool;

    /// Up to a full wallet.
    void Add(CurrencyType currency, float count);
    void Multiply(CurrencyType currency, float factor);

private:
    void AddControls() override;
    void AddControlsFor(CurrencyType currency, std::string_view name);
};

class AddStatusTool final : public CheatTool {
public:
    using CheatTool::CheatTool;

    void Add();

private:
    void AddControls() override;
    void Refresh() override;

    Dropdown* _fractionsDropdown = nullptr;
    Dropdown* _statusesDropdown = nullptr;
};

/// Forces a world event. One that cannot happen is skipped.
class EventTool final : public CheatTool {
public:
    using CheatTool::CheatTool;

    void Check();
    void StartEvent();

private:
    void AddControls() override;
    void Refresh() override;
    GameEvent& Chosen() const;

    Inject<EventManager> _eventManager;
    Inject<PausePanel> _pausePanel;

    Dropdown* _eventsDropdown = nullptr;
    SimpleButton* _startButton = nullptr;
};

/// Lifts the fog.
class PauseTool final : public CheatTool {
public:
    using CheatTool::CheatTool;

    void UnlockOfSelected();
    void OpenMap();

private:
    void AddControls() override;

    Inject<HexUnlocker> _hexUnlocker;
};
