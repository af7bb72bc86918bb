/*
 * Builds a drawable box from each configured one and looks boxes up by id to open them. Multi
 * boxes stay in the config, which must therefore outlive its use here.
 */
#include "metakit/loot/GACHA.h"

#include "engine/core/Random.h"

void GACHA::Init(const GachaConfigSO& config)
{
    _config = &config;
    // A repeated Init replaces the boxes instead of adding to them.
    boxes.clear();
    for (const BoxData& data : config.boxes)
        boxes.emplace_back().InitBoxWithData(data);
}

std::vector<Item> GACHA::OpenBox(const std::string& boxUid, int amount) const
{
    const GachaBox* box = FindBox(boxUid);
    return box ? box->OpenBox(amount) : std::vector<Item>{};
}

std::vector<Item> GACHA::GetPossibleReward(const std::string& boxUid) const
{
    const GachaBox* box = FindBox(boxUid);
    return box ? box->GetPossibleRewards() : std::vector<Item>{};
}

const GachaMultiBox* GACHA::GetMultiBox(const std::string& uid) const
{
    return _config ? _config->GetMultiBox(uid) : nullptr;
}

std::vector<Item> GACHA::OpenMultiBox(const std::string& uid) const
{
    std::vector<Item> rewards;
    if (const GachaMultiBox* multiBox = GetMultiBox(uid)) {
        // The upper end of the range is excluded, so an entry from 2 to 4 opens its box 2 or 3
        // times.
        for (const Item& entry : multiBox->boxes)
            std::ranges::move(OpenBox(entry.id, Random::Range(entry.amount, entry.max)), std::back_inserter(rewards));
    }
    return rewards;
}

const GachaBox* GACHA::FindBox(const std::string& boxUid) const
{
    const auto found = std::ranges::find(boxes, boxUid, &GachaBox::id);
    return found != boxes.end() ? &*found : nullptr;
}
