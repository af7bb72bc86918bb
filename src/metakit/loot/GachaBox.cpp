/*
 * Draws weighted rewards: initialisation turns the weights into running totals, and a draw takes
 * the first total above a random roll.
 */
#include "metakit/loot/GachaBox.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "metakit/items/Amounts.h"

void GachaBox::InitBoxWithData(const BoxData& data)
{
    id = data.id;
    totalWeight = 0;
    InnerRewardList = data.rewards;
    for (GachaItem& reward : InnerRewardList) {
        // Weights 5, 3 and 2 become 5, 8 and 10, with a total of 10.
        totalWeight = SaturatedSum(totalWeight, reward.weight);
        reward.weight = totalWeight;
    }
}

std::vector<Item> GachaBox::OpenBox(int amount) const
{
    std::vector<Item> rewards;
    for (int draw = 0; draw < amount; ++draw) {
        if (std::optional<Item> reward = GenerateReward())
            rewards.push_back(std::move(*reward));
    }
    return rewards;
}

std::optional<Item> GachaBox::GenerateReward() const
{
    if (InnerRewardList.empty()) {
        Log::Error("Rewards are null!");
        return std::nullopt;
    }
    // With those weights the roll is 0 to 9, and a roll of 5 takes the second reward. The amount's
    // range is widened by one because its upper end is excluded too.
    const int roll = Random::Range(0, totalWeight);
    for (const auto& [item, weight] : InnerRewardList) {
        if (weight > roll)
            return Item{item.type, item.id, Random::Range(item.amount, SaturatedSum(item.max, 1))};
    }
    Log::Error("Couldn't generate reward by weight!");
    return Random::Pick(InnerRewardList).item;
}

std::vector<Item> GachaBox::GetPossibleRewards() const
{
    std::vector<Item> possible;
    for (const GachaItem& reward : InnerRewardList) {
        // Ranges of one item are merged: 1 to 3 and 5 to 8 are listed as 1 to 8.
        if (Item* listed = GetFirstWithTypeUID(possible, reward.item)) {
            listed->amount = std::min(listed->amount, reward.item.amount);
            listed->max = std::max(listed->max, reward.item.max);
        } else {
            possible.push_back(reward.item);
        }
    }
    return possible;
}
