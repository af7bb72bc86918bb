#pragma once

#include "metakit/DefinitionIndex.h"
#include "metakit/items/Item.h"

class JsonView;

struct QuestData {
    static constexpr std::array OPTIONAL_FIELDS{"icon", "claimReward", "completeReward"};

    /// What counts: gains, losses, or the amount held.
    enum class EQuestAim { DELTA_PLUS, DELTA_MINUS, ITEM_AMOUNT };
    BOOST_DESCRIBE_NESTED_ENUM(EQuestAim, DELTA_PLUS, DELTA_MINUS, ITEM_AMOUNT)

    std::string id;   ///< The TypeIDPair of its quest item.
    int priority = 0; ///< Below 0 it is never the most relevant.
    std::string icon;
    EQuestAim aim = EQuestAim::DELTA_PLUS;
    std::vector<Item> requirements;   ///< Each target is drawn from `amount` to `max` - 1.
    std::vector<Item> claimReward;    ///< Handed to the host when it claims the quest.
    std::vector<Item> completeReward; ///< Put into the reward store on completion.
};
BOOST_DESCRIBE_STRUCT(QuestData, (), (id, priority, icon, aim, requirements, claimReward, completeReward))

struct QuestsConfig {
    std::vector<QuestData> quests;
    DefinitionIndex m_dataTable;

    /// Logs an unknown id.
    const QuestData* GetQuestData(const std::string& id) const;

    /// A repeated id is an error that ends the indexing.
    void InitializeDataTable();
    void ReadFrom(const JsonView& json);
};
BOOST_DESCRIBE_STRUCT(QuestsConfig, (), (quests))
