/*
 * Runs one repeating routine for each held button and stops it when the button comes up or the
 * pointer is found to be up.
 */
#include "framework/ui/buttons/DownAwaiter.h"

#include "engine/input/Input.h"
#include "framework/ui/buttons/CustomButton.h"

void DownAwaiter::Down(CustomButton& button)
{
    // Ends an earlier repetition first, so that a button is not listed twice.
    Up(button);
    auto& awaiter = Container::Resolve<DownAwaiter>();
    awaiter._held.push_back({&button, button.StartRoutine(Repeat(button, awaiter._callActionsDelay))});
}

void DownAwaiter::Up(const CustomButton& button)
{
    std::vector<Held>& held = Container::Resolve<DownAwaiter>()._held;
    const auto found = std::ranges::find(held, &button, [](const Held& entry) { return entry.Button.Get(); });
    if (found == held.end())
        return;
    found->Repetition.Stop();
    held.erase(found);
}

void DownAwaiter::Update()
{
    // A release can get lost, when the system takes the touch away for instance.
    if (Input::Get().IsPointerDown())
        return;
    // The list is emptied before the loop, because Release leads back to Up, which erases from
    // _held.
    for (const Held& entry : std::exchange(_held, {})) {
        entry.Repetition.Stop();
        if (entry.Button)
            entry.Button->Release(Input::Get().Pointer);
    }
}

Routine DownAwaiter::Repeat(CustomButton& button, std::vector<float> delays)
{
    // With delays of 0.5 and 0.2 the waits are 0.5, 0.2, 0.2 and so on. A drag is noticed only
    // between runs, before the next wait.
    for (std::size_t index = 0; !button.IsDragged(); index = std::min(index + 1, delays.size() - 1)) {
        co_await Seconds{delays.at(index)};
        button.Actions.Raise();
    }
}
