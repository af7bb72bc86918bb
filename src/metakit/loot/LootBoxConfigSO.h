#pragma once

#include "metakit/Timestamp.h"
#include "metakit/loot/GachaConfigSO.h"

/// A kind of box, and one such box in a slot.
struct LootBoxData {
    static constexpr std::array REQUIRED_FIELDS{"id"};

    enum class EState { NONE, NEW, IDLE, OPENING, READY_TO_OPEN };
    BOOST_DESCRIBE_NESTED_ENUM(EState, NONE, NEW, IDLE, OPENING, READY_TO_OPEN)

    std::string id;
    Item openConditions; ///< `amount` seconds counted, of the `max` needed.
    std::string gachaId;
    EState state = EState::NONE;
    Timestamp timeLabel;  ///< When the opening started.
    int rewardAmount = 0; ///< Draws for one opening.

    /// A supply box has a slot of its own, starts again by itself and is free of the opening limit.
    bool IsSupply() const;

    bool operator==(const LootBoxData&) const = default;
};
BOOST_DESCRIBE_STRUCT(LootBoxData, (), (id, openConditions, gachaId, state, timeLabel, rewardAmount))

/// True for no box and for one without an id.
bool IsEmpty(const std::optional<LootBoxData>& slot);

struct LootBoxStoreData {
    std::vector<std::optional<LootBoxData>> slots;
    int simultaneousOpeningBoxesCount = 0;

    bool operator==(const LootBoxStoreData&) const = default;
};
BOOST_DESCRIBE_STRUCT(LootBoxStoreData, (), (slots, simultaneousOpeningBoxesCount))

struct LootBoxConfigSO {
    static constexpr const char* SUPPLY_BOX_PREFIX = "SUPPLY";

    LootBoxStoreData storeDataSettings; ///< The layout: only its boxes' ids count.
    std::vector<LootBoxData> lootBoxes;
    const GachaConfigSO* GACHAData = nullptr;

    /// Ignores case.
    std::optional<LootBoxData> GetBox(const std::string& id) const;
};
BOOST_DESCRIBE_STRUCT(LootBoxConfigSO, (), (storeDataSettings, lootBoxes, GACHAData))
