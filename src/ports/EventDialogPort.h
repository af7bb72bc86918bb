#pragma once

#include "engine/assets/Sprite.h"

#include <functional>
#include <string>

class GameEvent;

/// The dialog in which a world event is told and answered. A second event is dropped while one is shown.
class EventDialogPort {
public:
    /// The answer that is paid for with an ad; false when no ad could be shown.
    using AdAnswer = std::function<bool()>;
    using Answer = std::function<void()>;

    virtual ~EventDialogPort() = default;

    virtual void ShowPositive(const GameEvent& event, std::string title, std::string text, Sprite icon,
                              AdAnswer onApply, Answer onCancel, int rewardMoney) = 0;
    virtual void ShowNegative(const GameEvent& event, std::string title, std::string text, float rewardGift,
                              float softSolution, Sprite icon, AdAnswer onApply, Answer onCancel,
                              Answer onNegativeApply) = 0;

    /// Closes the dialog when its event is over.
    virtual void MoveStep() = 0;
};
