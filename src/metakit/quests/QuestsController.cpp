/*
 * Runs the quests that the player's quest items stand for. Store changes advance the running
 * quests at once, while a new quest item only queues its quest. TickRoutine then moves quests
 * along: completed ones are paid and set aside, claimed ones are dropped, and queued ones start.
 * Shared pointers let a quest sit in several lists at a time, and the config and stores are
 * borrowed, so they have to outlive the controller's use of them.
 */
#include "metakit/quests/QuestsController.h"

#include "framework/storage/Persistence.h"

namespace {

using Quests = QuestsController::Quests;

Quest* Find(const Quests& quests, const std::string& id)
{
    const auto found = std::ranges::find(quests, id, &Quest::Id);
    return found != quests.end() ? found->get() : nullptr;
}

void Join(Quests& quests, const std::shared_ptr<Quest>& quest)
{
    // Keeps null quests and repeated ids out of a list. The other functions rely on this when they
    // dereference entries without a check.
    if (quest && !Find(quests, quest->Id()))
        quests.push_back(quest);
}

Quests Those(Quests quests, auto isWanted)
{
    // Works on its own copy of the list, so the caller can change the original while walking the
    // result.
    std::erase_if(quests, [&isWanted](const auto& quest) { return !std::invoke(isWanted, *quest); });
    return quests;
}

const Quest* MostRelevant(const Quests& quests, const std::string& excludedId)
{
    const Quest* best = nullptr;
    for (const auto& quest : quests) {
        // Starting from -1 rules out negative priorities, and the strict comparison lets the
        // earlier quest win a tie.
        if (quest->Id() != excludedId && quest->data.priority > (best ? best->data.priority : -1))
            best = quest.get();
    }
    return best;
}

} // namespace

void QuestsController::BeginPlay(const QuestsConfig& config, const std::vector<ItemStore*>& storesToListen,
                                 ItemStore* storeForCompletionReward, const QuestsSaveData& saveData)
{
    // Has to run before m_stores is replaced, or the previous stores would keep their
    // subscriptions.
    EndPlay();
    m_config = &config;
    m_stores.assign(storesToListen.begin(), storesToListen.end());
    m_completionRewardStore = storeForCompletionReward;
    m_quests.clear();
    m_completedQuests.clear();
    m_addQuests.clear();

    ToggleSubsToStore(true);
    InitializeQuests(saveData);
    ToggleTickCoroutine(true);
}

void QuestsController::EndPlay()
{
    // The quest lists stay filled, so Save still has the full data after this.
    ToggleTickCoroutine(false);
    ToggleSubsToStore(false);
}

std::optional<std::vector<Item>> QuestsController::ClaimReward(const std::string& questId)
{
    Quest* quest = Find(m_completedQuests, questId);
    if (!quest)
        return std::nullopt;
    // Sets the flag and tests its old value in one step, so the reward is handed out once. The
    // quest itself stays listed until RemoveQuestsWithClaimedRewardFlag takes it out.
    if (std::exchange(quest->state.claimRewardClaimed, true)) {
        Log::Error("Reward already claimed! {}", questId);
        return std::nullopt;
    }
    return quest->data.claimReward;
}

const Quest* QuestsController::GetMostRelevantQuest(bool inlcudeCompleted, const std::string& excludeQuest) const
{
    // Completed quests can still be in m_quests until the next pass, so they are filtered out
    // here. The pointer outlives the filtered copy because m_quests shares ownership of the quest.
    if (!inlcudeCompleted)
        return MostRelevant(Those(m_quests, std::not_fn(&Quest::Completed)), excludeQuest);
    const Quest* completed = MostRelevant(m_completedQuests, excludeQuest);
    // Any eligible completed quest goes ahead of the running ones, whatever their priorities.
    return completed ? completed : MostRelevant(m_quests, excludeQuest);
}

void QuestsController::Save() const
{
    Persistence::SaveEncrypted(SaveKeys::QUESTS, GetDataForSave());
}

QuestsSaveData QuestsController::GetDataForSave() const
{
    // Queued quests are left out. They have no progress yet, since store changes reach only
    // m_quests.
    QuestsSaveData saveData;
    for (const auto& quest : m_quests)
        saveData.Add(*quest);
    for (const auto& quest : m_completedQuests)
        saveData.Add(*quest);
    return saveData;
}

void QuestsController::ToggleSubsToStore(bool isOn)
{
    for (ItemStore* store : m_stores) {
        if (store && isOn)
            store->e_onItemChange.Subscribe(*this, &QuestsController::OnItemChange);
        else if (store)
            store->e_onItemChange.Unsubscribe(*this);
    }
}

void QuestsController::ToggleSubsToQuest(Quest& quest, bool isOn)
{
    if (isOn) {
        quest.e_onQuestProgressUpdate.Subscribe(*this, &QuestsController::OnQuestProgressUpdate);
        quest.e_onQuestComplete.Subscribe(*this, &QuestsController::OnQuestComplete);
    } else {
        quest.e_onQuestProgressUpdate.Unsubscribe(*this);
        quest.e_onQuestComplete.Unsubscribe(*this);
    }
}

void QuestsController::InitializeQuests(const QuestsSaveData& saveData)
{
    for (const Item& item : HeldItems(QUEST_ITEM_TYPE))
        Join(m_quests, NewQuestFromItem(item, saveData));
}

std::shared_ptr<Quest> QuestsController::NewQuestFromItem(const Item& item, const QuestsSaveData& saveData)
{
    // An unknown id gives a null definition, then a null quest, which Join ignores.
    std::shared_ptr<Quest> quest = QuestsStatics::CreateQuest(m_config->GetQuestData(item.TypeIDPair()), saveData);
    if (quest)
        ToggleSubsToQuest(*quest, true);
    return quest;
}

std::vector<Item> QuestsController::HeldItems(const std::string& type) const
{
    std::vector<Item> items;
    for (const ItemStore* store : m_stores) {
        if (store)
            std::ranges::move(store->Items(type), std::back_inserter(items));
    }
    return items;
}

void QuestsController::OnItemChange(const Item& current, int delta, bool /*newItem*/)
{
    // Walks a copy, because the events raised on the way may lead a listener to change m_quests.
    for (const auto& quest : Quests(m_quests)) {
        // Completion sticks: an amount quest that reached 10 of 10 stays complete if the player
        // drops to 4 before the next pass.
        if (!quest->Completed())
            quest->ItemChange(current, delta);
    }
    if (current.type == QUEST_ITEM_TYPE && delta > 0)
        Join(m_addQuests, NewQuestFromItem(current, {}));
}

void QuestsController::OnQuestProgressUpdate(const Quest& quest, const Item& /*progress*/, int /*delta*/) const
{
    e_onQuestProgress.Raise(quest);
}

void QuestsController::TickRoutine()
{
    // The order lets a restored quest that is complete and already claimed leave within one pass.
    // A queued quest that is complete on arrival is announced as added first, and completes on the
    // next pass.
    ProcessCompletedQuests();
    RemoveQuestsWithClaimedRewardFlag();
    AddQueuedQuests();
}

void QuestsController::ProcessCompletedQuests()
{
    const Quests completed = Those(m_quests, &Quest::Completed);
    for (const auto& quest : completed) {
        // Joins the completed list before the reward is paid, because CompleteRewardClaimed looks
        // the quest up there.
        Join(m_completedQuests, quest);
        OnQuestCompleteRewardRoutine(*quest);
        e_onQuestComplete.Raise(*quest);
    }
    for (const auto& quest : completed)
        std::erase(m_quests, quest);
}

void QuestsController::OnQuestCompleteRewardRoutine(const Quest& quest)
{
    // Without a store the flag stays unset, so the reward is still owed.
    if (!m_completionRewardStore || quest.state.completeRewardClaimed)
        return;
    for (const Item& item : quest.data.completeReward) {
        // Only logs; the reward is added all the same.
        if (m_completionRewardStore->Has(item.type, item.id, 1))
            Log::Error("Something went wrong! Complete reward already in store... {0}", item.ToString());
    }
    // Marked first, so that a host that saves on every change of the store cannot be paid twice.
    CompleteRewardClaimed(quest);
    m_completionRewardStore->Add(quest.data.completeReward);
}

void QuestsController::CompleteRewardClaimed(const Quest& quest)
{
    if (Quest* completed = Find(m_completedQuests, quest.Id()))
        completed->state.completeRewardClaimed = true;
}

void QuestsController::RemoveQuestsWithClaimedRewardFlag()
{
    const auto isClaimed = [](const Quest& quest) { return quest.state.claimRewardClaimed; };
    for (const auto& quest : Those(m_completedQuests, isClaimed)) {
        // Erased before the event, so listeners no longer find the quest in the list. The filtered
        // copy keeps it alive until they are done.
        std::erase(m_completedQuests, quest);
        e_onQuestRemove.Raise(*quest);
    }
}

void QuestsController::AddQueuedQuests()
{
    // Empties the queue before the loop, so quests that listeners queue meanwhile wait for the
    // next pass.
    for (const auto& quest : std::exchange(m_addQuests, {})) {
        Join(m_quests, quest);
        CheckQuestCompletionOnAdd(*quest);
        e_onQuestAdd.Raise(*quest);
    }
}

void QuestsController::CheckQuestCompletionOnAdd(Quest& quest) const
{
    if (quest.data.aim != QuestData::EQuestAim::ITEM_AMOUNT)
        return;
    // Amount quests count what is already held, which no later store change would report. The
    // delta of 0 does no harm, since this aim reads only the amount.
    for (const Item& item : HeldItems({}))
        quest.ItemChange(item, 0);
}
