#pragma once

#include "engine/core/CallbackList.h"
#include "metakit/quests/QuestsConfig.h"

#include <memory>

/// The part of a quest that is saved.
struct QuestState {
    std::string id;
    std::vector<Item> progress; ///< For each requirement, `amount` reached of the target `max`.
    bool completeRewardClaimed = false;
    bool claimRewardClaimed = false;

    /// No progress yet, and freshly drawn targets.
    static QuestState From(const QuestData& data);

    bool IsComplete() const;
    Item* Get(const std::string& type, const std::string& itemId);
    bool Has(const Item& item) const;

    bool operator==(const QuestState&) const = default;
};
BOOST_DESCRIBE_STRUCT(QuestState, (), (id, progress, completeRewardClaimed, claimRewardClaimed))

/// A running quest. Two are the same quest when their ids are.
class Quest {
public:
    Quest() = default;
    Quest(QuestData definition, QuestState progress) : data(std::move(definition)), state(std::move(progress)) {}

    /// A copy has no listeners.
    Quest(const Quest& other) : Quest(other.data, other.state) {}
    Quest& operator=(const Quest&) = delete;

    QuestData data;
    QuestState state;

    /// With the progress item and its gain or, where the amount held counts, its new amount.
    CallbackList<Quest&, const Item&, int> e_onQuestProgressUpdate;

    /// After every progress that leaves the quest complete.
    CallbackList<Quest&> e_onQuestComplete;

    const std::string& Id() const { return data.id; }
    std::string IdWithoutPrefix() const;
    bool Completed() const { return state.IsComplete(); }

    /// Counts a store's change by the quest's aim, if the quest watches that item.
    void ItemChange(const Item& current, int delta);
    void UpdateProgress(const Item& item, int delta);
    void SetProgress(const Item& item);

    bool operator==(const Quest& other) const { return Id() == other.Id(); }

private:
    Item* ProgressOf(const Item& item);
    void Announce(const Item& progress, int delta);
};

struct QuestsSaveData {
    std::vector<QuestState> states;

    void Add(const Quest& quest) { states.push_back(quest.state); }
    const QuestState* Get(const std::string& id) const;

    bool operator==(const QuestsSaveData&) const = default;
};
BOOST_DESCRIBE_STRUCT(QuestsSaveData, (), (states))

class QuestsStatics {
public:
    /// With its saved state where there is one. Null without a definition.
    static std::unique_ptr<Quest> CreateQuest(const QuestData* data, const QuestsSaveData& saveData = {});
};
