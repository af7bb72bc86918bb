/*
 * Creates at most one icon per frame and gives itself to the last one, whose arrival then destroys
 * the whole bunch.
 */
#include "framework/ui/flight/UIResVFXBunchAsync.h"

#include "framework/ui/base/SpriteLoading.h"
#include "framework/ui/base/UiRoot.h"
#include "framework/ui/flight/UIResVFXAsync.h"

namespace {

constexpr int USUAL_ICONS = 10;
constexpr int MOST_ICONS = 12;

} // namespace

Routine UIResVFXBunchAsync::Init(std::optional<int> amount, std::string iconPath, Handle<Widget> destination,
                                 Vec2 startPos, float scale)
{
    const Handle self(this);
    // No amount gives 10 icons, an amount of 3 gives 3, and 50 is cut to 12.
    const int count = std::min(amount.value_or(USUAL_ICONS), MOST_ICONS);
    for (int index = 0; index < count; ++index) {
        co_await NextFrame{};
        // Either may have been destroyed during the wait, so both are checked before a member is
        // touched.
        if (!self || !destination)
            co_return;
        auto& icon = UiRoot::Create<UIResVFXAsync>(_resVFXAsyncAddressablePath, *this);
        PlaceCentre(icon, startPos);
        icon.setScale(scale);
        LoadSpriteAsync(icon.Image(), iconPath);
        icon.SetDistort(index, *destination, index == count - 1 ? this : nullptr);
    }
}
