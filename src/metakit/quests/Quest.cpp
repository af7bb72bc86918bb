/*
 * Tracks how far a quest has come towards the targets drawn for its requirements. A change in a
 * store enters through ItemChange, which picks by the quest's aim whether to add to the progress
 * or replace it. Either way the result is announced, and completion is announced after it. A quest
 * owns copies of its definition and state.
 */
#include "metakit/quests/Quest.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "metakit/items/Amounts.h"

#include <algorithm>

QuestState QuestState::From(const QuestData& data)
{
    QuestState state{data.id};
    for (const Item& required : data.requirements) {
        // The upper end is excluded: 5 to 10 draws 5 to 9. Without a max the target is the amount
        // itself. The draw is kept as the progress item's max, so a saved quest keeps its target.
        const int target = required.max > 0 ? Random::Range(required.amount, required.max) : required.amount;
        state.progress.push_back({required.type, required.id, 0, target});
    }
    return state;
}

bool QuestState::IsComplete() const
{
    // True for an empty list too, so a quest without requirements is complete from the start.
    return std::ranges::all_of(progress, [](const Item& item) { return item.amount >= item.max; });
}

Item* QuestState::Get(const std::string& type, const std::string& itemId)
{
    return GetFirstWithTypeUID(progress, {type, itemId});
}

bool QuestState::Has(const Item& item) const
{
    return std::ranges::any_of(progress, [&item](const Item& watched) { return TypeUIDEqual(watched, item); });
}

std::string Quest::IdWithoutPrefix() const
{
    constexpr std::string_view PREFIX = "QUEST_";
    // Cuts by length without comparing the text: "QUEST_boss" gives "boss". The min keeps substr
    // from throwing on an id shorter than the prefix.
    return Id().substr(std::min(PREFIX.size(), Id().size()));
}

void Quest::ItemChange(const Item& current, int delta)
{
    using enum QuestData::EQuestAim;
    // Items that the quest does not watch stop here; further on they would be logged as errors.
    if (!state.Has(current))
        return;
    if (data.aim == ITEM_AMOUNT)
        SetProgress(current);
    else if (data.aim == DELTA_PLUS && delta > 0)
        UpdateProgress(current, delta);
    else if (data.aim == DELTA_MINUS && delta < 0)
        UpdateProgress(current, SaturatedDifference(0, delta));
}

void Quest::UpdateProgress(const Item& item, int delta)
{
    if (Item* progress = ProgressOf(item)) {
        progress->amount = SaturatedSum(progress->amount, delta);
        Announce(*progress, delta);
    }
}

void Quest::SetProgress(const Item& item)
{
    if (Item* progress = ProgressOf(item)) {
        // Replaces the amount, so this progress can also fall.
        progress->amount = item.amount;
        Announce(*progress, item.amount);
    }
}

Item* Quest::ProgressOf(const Item& item)
{
    Item* progress = state.Get(item.type, item.id);
    if (!progress)
        Log::Error("Quest -> unable to update progress -> there is no progress items has been initialized");
    return progress;
}

void Quest::Announce(const Item& progress, int delta)
{
    e_onQuestProgressUpdate.Raise(*this, progress, delta);
    if (Completed())
        e_onQuestComplete.Raise(*this);
}

const QuestState* QuestsSaveData::Get(const std::string& id) const
{
    const auto found = std::ranges::find(states, id, &QuestState::id);
    // Points into the vector, so it is valid only until states changes.
    return found != states.end() ? &*found : nullptr;
}

std::unique_ptr<Quest> QuestsStatics::CreateQuest(const QuestData* data, const QuestsSaveData& saveData)
{
    if (!data)
        return nullptr;
    const QuestState* saved = saveData.Get(data->id);
    return std::make_unique<Quest>(*data, saved ? *saved : QuestState::From(*data));
}
