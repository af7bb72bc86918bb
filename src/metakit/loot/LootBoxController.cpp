/*
 * Runs a player's loot box slots. BoxAction leads a box from NEW through IDLE and OPENING to
 * READY_TO_OPEN, and opening it then raises the rewards for listeners to grant. Progress is
 * measured from a stored wall-clock start, so time spent away counts as well. BeginPlay restores
 * or creates the slots, but the routine that watches the timers is started separately with
 * ToggleTickCoroutine. Changes made in play go through UpdateEvent, which tells listeners and then
 * saves.
 */
#include "metakit/loot/LootBoxController.h"

#include "framework/storage/Persistence.h"
#include "metakit/items/Amounts.h"

namespace {

using State = LootBoxData::EState;

constexpr Seconds TICK{1};

bool HoldsSupply(const std::optional<LootBoxData>& slot)
{
    return slot && slot->IsSupply();
}

} // namespace

void LootBoxController::BeginPlay()
{
    if (data.GACHAData)
        GACHA->Init(*data.GACHAData);
    InitPlayerBoxes();
}

void LootBoxController::ToggleTickCoroutine(bool isOn)
{
    if (isOn && m_tickRoutine.IsRunning())
        Log::Error("Tick Coroutine is already running!");
    else if (isOn)
        m_tickRoutine = StartRoutine(Tick());
    else if (m_tickRoutine.IsRunning())
        m_tickRoutine.Stop();
    else
        Log::Error("Unable to stop coroutine: Tick Coroutine is not running!");
}

// The pointer leads into the slot itself and is lost once the slot is cleared or the store
// replaced.
LootBoxData* LootBoxController::GetMyBox(int slotIndex)
{
    if (slotIndex < 0 || slotIndex >= SlotCount()) {
        Log::Error("GetMyBox -> Bad Parameters!");
        return nullptr;
    }
    Slot& slot = playerBoxes.slots[slotIndex];
    return slot ? &*slot : nullptr;
}

// An empty slot is treated as NONE and ignored. The amount matters only to an opening box, where
// it is the seconds to skip.
void LootBoxController::BoxAction(int slotIndex, int amount)
{
    const LootBoxData* box = GetMyBox(slotIndex);
    switch (box ? box->state : State::NONE) {
    case State::NONE: break;
    case State::NEW: SetIdle(slotIndex); break;
    case State::IDLE: StartOpen(slotIndex); break;
    case State::OPENING: SpeedUp(slotIndex, amount); break;
    case State::READY_TO_OPEN: OpenSlot(slotIndex); break;
    }
}

void LootBoxController::SetIdle(int slotIndex)
{
    if (LootBoxData* box = GetMyBox(slotIndex)) {
        box->state = State::IDLE;
        UpdateEvent();
    }
}

void LootBoxController::StartOpen(int slotIndex)
{
    LootBoxData* box = GetMyBox(slotIndex);
    if (!box) {
        Log::Error("Unablet o fidn box in slot! {0}", slotIndex);
    } else if (!box->IsSupply() && OpeningLimitReached()) {
        Log::Error("Simultaneous opening boxes limit reached!");
    } else {
        // The start and the count are reset together, so a supply box that starts again does not
        // keep its finished count.
        box->timeLabel = {Time::Wall()};
        box->openConditions.amount = 0;
        box->state = State::OPENING;
        UpdateEvent();
    }
}

void LootBoxController::SpeedUp(int slotIndex, int seconds)
{
    LootBoxData* box = GetMyBox(slotIndex);
    // A box that was never started has no start to move.
    if (!box || !box->timeLabel.IsSet())
        return;
    // Skipping time moves the start back: a box begun 40 seconds ago and sped up by 60 counts 100.
    box->timeLabel.Value -= std::chrono::seconds(seconds);
    UpdateBoxTimer(*box);
    UpdateEvent();
}

void LootBoxController::UpdateBoxTimer(LootBoxData& box)
{
    const std::chrono::duration<double> passed = Time::Wall() - box.timeLabel.Value;
    // Recomputed from the start each time, so late or missed ticks add no error. Rounding makes a
    // box that needs 90 seconds ready at 89.5.
    box.openConditions.amount = TruncateToInt(RoundHalfEven(static_cast<float>(passed.count())));
    if (box.openConditions.amount >= box.openConditions.max) {
        box.state = State::READY_TO_OPEN;
        UpdateEvent();
    }
}

void LootBoxController::OpenSlot(int slotIndex)
{
    const LootBoxData* box = GetMyBox(slotIndex);
    if (!box)
        return;
    // Read before the rewards are raised, since a listener may change the slot and leave the
    // pointer dangling.
    const bool isSupply = box->IsSupply();
    OpenBox(*box, 1);
    // A supply box begins its next wait in the same slot, while another box leaves its slot free.
    isSupply ? StartOpen(slotIndex) : RemoveBoxFromSlot(slotIndex);
}

// Takes a copy of the box, which stays valid while listeners run. One opening of a box with a
// rewardAmount of 5 makes 5 draws.
void LootBoxController::OpenBox(LootBoxData box, int amount) const
{
    e_onLootBoxOpenReward.Raise(box, amount, GACHA->OpenBox(box.gachaId, SaturatedProduct(amount, box.rewardAmount)));
}

int LootBoxController::AddBox(const std::string& newBoxId)
{
    // A copy of the definition, so the changes below do not reach the config.
    Slot box = data.GetBox(newBoxId);
    if (!box) {
        Log::Error("Unable to find loot box by UID: {}", newBoxId);
        return NO_SLOT;
    }
    const int slotIndex = FreeSlotIndex();
    if (slotIndex == NO_SLOT) {
        Log::Error("There is no free slot!");
        return NO_SLOT;
    }
    box->state = State::NEW;
    playerBoxes.slots[slotIndex] = std::move(box);
    UpdateEvent();
    return slotIndex;
}

void LootBoxController::RemoveBoxFromSlot(int slotIndex)
{
    if (GetMyBox(slotIndex)) {
        playerBoxes.slots[slotIndex].reset();
        UpdateEvent();
    }
}

int LootBoxController::FreeSlotIndex() const
{
    const auto free = std::ranges::find_if(playerBoxes.slots, IsEmpty);
    return free != playerBoxes.slots.end() ? static_cast<int>(free - playerBoxes.slots.begin()) : NO_SLOT;
}

int LootBoxController::FreeSlotsAmount() const
{
    return static_cast<int>(std::ranges::count(playerBoxes.slots, false, &Slot::has_value));
}

int LootBoxController::OpeningBoxAmount(bool exceptSupply) const
{
    return static_cast<int>(std::ranges::count_if(playerBoxes.slots, [exceptSupply](const Slot& slot) {
        return !IsEmpty(slot) && slot->state == State::OPENING && !(exceptSupply && slot->IsSupply());
    }));
}

bool LootBoxController::OpeningLimitReached() const
{
    // With a limit of 2, a third ordinary box must wait until one of the two is ready.
    return OpeningBoxAmount(true) >= playerBoxes.simultaneousOpeningBoxesCount;
}

void LootBoxController::UpdateEvent() const
{
    e_onUpdate.Raise(playerBoxes);
    Save();
}

void LootBoxController::Save() const
{
    Persistence::SaveEncrypted(SAVE_FILE_KEY, playerBoxes);
}

std::optional<LootBoxStoreData> LootBoxController::Load()
{
    return Persistence::GetEncrypted<std::optional<LootBoxStoreData>>(SAVE_FILE_KEY, std::nullopt);
}

void LootBoxController::InitPlayerBoxes()
{
    const LootBoxStoreData& settings = data.storeDataSettings;
    // A save with another number of slots than the layout is discarded as a whole.
    if (std::optional<LootBoxStoreData> stored = Load(); stored && stored->slots.size() == settings.slots.size()) {
        playerBoxes = std::move(*stored);
        for (int i = 0; i < SlotCount(); ++i)
            Reconcile(playerBoxes.slots[i], settings.slots[i]);
    } else {
        CreateNewStore();
    }
    // Comes from the config even for a restored store, so a changed limit applies to existing
    // players.
    playerBoxes.simultaneousOpeningBoxesCount = settings.simultaneousOpeningBoxesCount;
    e_onInitDone.Raise(playerBoxes);
    StartIdleSupplyBoxes();
    // Needed even when no supply box was started, because Reconcile changes slots without saving.
    Save();
}

/// Fits a stored slot to a layout that may have changed since it was saved.
void LootBoxController::Reconcile(Slot& slot, const Slot& layout) const
{
    // A slot without a layout box is for ordinary boxes: it keeps what it holds, unless that is a
    // supply box.
    if (IsEmpty(layout)) {
        if (HoldsSupply(slot))
            slot.reset();
        return;
    }

    const Slot definition = data.GetBox(layout->id);
    if (!slot || !layout->IsSupply() || (slot->IsSupply() && !definition)) {
        slot = definition;
    } else if (slot->IsSupply()) {
        // The seconds counted survive a change of definition: 40 of 60 becomes 40 of 90 when the
        // config now asks for 90. State and start time are kept as well.
        const int counted = slot->openConditions.amount;
        slot->openConditions = definition->openConditions;
        slot->openConditions.amount = counted;
        slot->rewardAmount = definition->rewardAmount;
    }
}

/// A new player's supply boxes are ready at once.
void LootBoxController::CreateNewStore()
{
    Log::Warning("Init new Loot boxes store for player!");
    playerBoxes = {};
    for (const Slot& layout : data.storeDataSettings.slots)
        playerBoxes.slots.push_back(HoldsSupply(layout) ? data.GetBox(layout->id) : std::nullopt);

    for (int i = 0; i < SlotCount(); ++i) {
        if (Slot& slot = playerBoxes.slots[i]; HoldsSupply(slot)) {
            // SpeedUp ignores a box without a start, so one is set first. Moving it back by the
            // full wait makes the box ready, and raises e_onUpdate before e_onInitDone.
            slot->timeLabel = {Time::Wall()};
            SpeedUp(i, slot->openConditions.max);
        }
    }
}

void LootBoxController::StartIdleSupplyBoxes()
{
    for (int i = 0; i < SlotCount(); ++i) {
        const Slot& slot = playerBoxes.slots[i];
        // Boxes that are opening or ready keep their progress; NONE is the usual state of a box
        // fresh from its definition.
        if (HoldsSupply(slot) && (slot->state == State::NONE || slot->state == State::IDLE))
            StartOpen(i);
    }
}

// Ends by itself once the object is inactive, and must then be started again. Boxes are checked
// before the first wait, so one that finished while the player was away need not wait a further
// second.
Routine LootBoxController::Tick()
{
    while (Object().IsActiveInScene()) {
        for (Slot& slot : playerBoxes.slots) {
            if (slot && slot->state == State::OPENING)
                UpdateBoxTimer(*slot);
        }
        co_await TICK;
    }
}
