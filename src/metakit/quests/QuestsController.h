#pragma once

#include "metakit/items/ItemStore.h"
#include "metakit/quests/Quest.h"
#include "metakit/quests/WithTickingCoroutine.h"

/// Runs a quest for each quest item in the stores that it listens to. Progress counts at once; a quest is added,
/// completed and, once claimed, removed by the next tick.
class QuestsController final : public WithTickingCoroutine {
public:
    /// In the order of arrival, one for each id. Shared, because listeners may change a list while it is walked.
    using Quests = std::vector<std::shared_ptr<Quest>>;

    static constexpr const char* QUEST_ITEM_TYPE = "QUEST";

    CallbackList<const Quest&> e_onQuestAdd;
    CallbackList<const Quest&> e_onQuestComplete;
    CallbackList<const Quest&> e_onQuestRemove;
    CallbackList<const Quest&> e_onQuestProgress;

    void BeginPlay(const QuestsConfig& config, const std::vector<ItemStore*>& storesToListen,
                   ItemStore* storeForCompletionReward, const QuestsSaveData& saveData = {});
    void EndPlay();

    /// The active ones.
    const Quests& AllQuests() const { return m_quests; }
    int GetCompletedQuestsAmount() const { return static_cast<int>(m_completedQuests.size()); }

    /// The reward for the host to grant, once, for a completed quest.
    std::optional<std::vector<Item>> ClaimReward(const std::string& questId);

    /// The first of the highest priority. Completed quests, if wanted, come before all others.
    const Quest* GetMostRelevantQuest(bool inlcudeCompleted, const std::string& excludeQuest = {}) const;

    /// Under SaveKeys::QUESTS. Nothing saves by itself, and reading it back is up to the host.
    void Save() const;
    QuestsSaveData GetDataForSave() const;

private:
    void ToggleSubsToStore(bool isOn);
    void ToggleSubsToQuest(Quest& quest, bool isOn);
    void InitializeQuests(const QuestsSaveData& saveData);
    std::shared_ptr<Quest> NewQuestFromItem(const Item& item, const QuestsSaveData& saveData);
    std::vector<Item> HeldItems(const std::string& type) const;

    void OnItemChange(const Item& current, int delta, bool newItem);
    void OnQuestProgressUpdate(const Quest& quest, const Item& progress, int delta) const;
    void OnQuestComplete(Quest& quest) { ToggleSubsToQuest(quest, false); }

    void TickRoutine() override;
    void ProcessCompletedQuests();
    void OnQuestCompleteRewardRoutine(const Quest& quest);
    void CompleteRewardClaimed(const Quest& quest);
    void RemoveQuestsWithClaimedRewardFlag();
    void AddQueuedQuests();
    void CheckQuestCompletionOnAdd(Quest& quest) const;

    const QuestsConfig* m_config = nullptr;
    std::vector<Handle<ItemStore>> m_stores;
    Quests m_quests;
    Quests m_completedQuests;
    Quests m_addQuests;
    Handle<ItemStore> m_completionRewardStore;
};
