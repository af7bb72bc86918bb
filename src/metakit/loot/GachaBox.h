#pragma once

#include "metakit/loot/GachaConfigSO.h"

/// Draws rewards by weight.
class GachaBox {
public:
    std::string id;

    void InitBoxWithData(const BoxData& data);

    std::vector<Item> OpenBox(int amount) const;

    /// Nothing from a box without rewards.
    std::optional<Item> GenerateReward() const;

    /// Each distinct item once, with the whole range of amounts in which it can come.
    std::vector<Item> GetPossibleRewards() const;

private:
    int totalWeight = 0;
    std::vector<GachaItem> InnerRewardList; ///< With cumulative weights.
};
