#pragma once

#include "metakit/loot/GACHA.h"
#include "metakit/loot/LootBoxConfigSO.h"

/// The player's box slots. Boxes open by the wall clock, also while the game is closed. Every change is saved.
class LootBoxController final : public Component {
public:
    static constexpr const char* SAVE_FILE_KEY = "LootBoxesSaveKey";
    static constexpr int NO_SLOT = -1;

    LootBoxController(const LootBoxConfigSO& config, ::GACHA& gacha) : data(config), GACHA(&gacha) {}

    CallbackList<const LootBoxStoreData&> e_onInitDone;
    CallbackList<const LootBoxStoreData&> e_onUpdate;

    /// The box, how many of it were opened, and the rewards for the host to give out.
    CallbackList<const LootBoxData&, int, const std::vector<Item>&> e_onLootBoxOpenReward;

    /// Restores or sets up the slots. It does not start the timer.
    void BeginPlay();
    void ToggleTickCoroutine(bool isOn);

    const LootBoxStoreData& PlayerBoxes() const { return playerBoxes; }
    LootBoxData* GetMyBox(int slotIndex);

    /// A tap on a slot takes its box one step on; an opening one is sped up by `amount` seconds.
    void BoxAction(int slotIndex, int amount);

    void SetIdle(int slotIndex);
    void StartOpen(int slotIndex);
    void SpeedUp(int slotIndex, int seconds);
    void UpdateBoxTimer(LootBoxData& box);
    void OpenSlot(int slotIndex);
    void OpenBox(LootBoxData box, int amount) const;

    /// The slot that it went into, or NO_SLOT.
    int AddBox(const std::string& newBoxId);
    void RemoveBoxFromSlot(int slotIndex);

    /// A slot whose box has no id is free for the first, but is not counted by the second.
    int FreeSlotIndex() const;
    int FreeSlotsAmount() const;

    int OpeningBoxAmount(bool exceptSupply) const;
    bool OpeningLimitReached() const;

    void UpdateEvent() const;
    void Save() const;
    static std::optional<LootBoxStoreData> Load();

private:
    using Slot = std::optional<LootBoxData>;

    void InitPlayerBoxes();
    void Reconcile(Slot& slot, const Slot& layout) const;
    void CreateNewStore();
    void StartIdleSupplyBoxes();
    Routine Tick();
    int SlotCount() const { return static_cast<int>(playerBoxes.slots.size()); }

    const LootBoxConfigSO& data;
    LootBoxStoreData playerBoxes;
    Handle<::GACHA> GACHA;
    RoutineHandle m_tickRoutine;
};
