/*
 * Makes the button available when a human player's step begins and unavailable when it ends; the
 * steps of other players leave it as it is.
 */
#include "interface/pause/PauseButton.h"

#include "civilisations/fraction/Player.h"
#include "session/turns/StepByStepManager.h"

void PauseButton::Initialize()
{
    const auto setFor = [this](bool isAvailable) {
        return [this, isAvailable](Player& player) {
            if (player.IsPlayer())
                Button().SetAvailable(isAvailable);
        };
    };
    auto& steps = Container::Resolve<StepByStepManager>();
    steps.BeforePlayerStartStep.Subscribe(*this, setFor(true));
    steps.PlayerEndStep.Subscribe(*this, setFor(false));
}
