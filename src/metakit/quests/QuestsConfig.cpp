/*
 * Finds quest definitions by id through an index of their positions in the list, so the index has
 * to be rebuilt whenever the list changes.
 */
#include "metakit/quests/QuestsConfig.h"

#include "engine/core/Log.h"
#include "engine/records/Records.h"

const QuestData* QuestsConfig::GetQuestData(const std::string& id) const
{
    const QuestData* quest = m_dataTable.Find(quests, id);
    if (!quest)
        Log::Error("Unable to find the quest: {}", id);
    return quest;
}

void QuestsConfig::InitializeDataTable()
{
    m_dataTable = {};
    for (size_t i = 0; i < quests.size(); ++i) {
        // With the ids a, b, a, c the second a stops the loop, and c is then reported as unknown.
        if (!quests[i].id.empty() && !m_dataTable.Add(quests[i].id, i)) {
            Log::Error("The quest {} is repeated", quests[i].id);
            return;
        }
    }
}

void QuestsConfig::ReadFrom(const JsonView& json)
{
    records::ReadRecord(json, *this);
    InitializeDataTable();
}
