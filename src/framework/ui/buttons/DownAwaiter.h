#pragma once

#include "engine/scene/Component.h"

class CustomButton;

/// Repeats the actions of the custom buttons that are being held. A scene with such buttons installs one.
class DownAwaiter final : public Component {
public:
    /// The wait before each run, in game time. The last is repeated; there must be at least one.
    explicit DownAwaiter(std::vector<float> callActionsDelay) : _callActionsDelay(std::move(callActionsDelay)) {}

    static void Down(CustomButton& button);
    static void Up(const CustomButton& button);

private:
    struct Held {
        Handle<CustomButton> Button;
        RoutineHandle Repetition;
    };

    void Awake() override { EnableUpdate(); }
    void Update() override;
    static Routine Repeat(CustomButton& button, std::vector<float> delays);

    std::vector<float> _callActionsDelay;
    std::vector<Held> _held;
};
