/*
 * Offers draws from single boxes and from multi boxes, which open several boxes in one call.
 */
#pragma once

#include "engine/scene/Component.h"
#include "metakit/loot/GachaBox.h"

/// Opens the configured boxes by id. An unknown box gives no rewards.
class GACHA final : public Component {
public:
    // Until this is called, no box is found.
    void Init(const GachaConfigSO& config);

    std::vector<Item> OpenBox(const std::string& boxUid, int amount) const;
    std::vector<Item> GetPossibleReward(const std::string& boxUid) const;

    const GachaMultiBox* GetMultiBox(const std::string& uid) const;
    std::vector<Item> OpenMultiBox(const std::string& uid) const;

private:
    // The pointer is good until the next Init.
    const GachaBox* FindBox(const std::string& boxUid) const;

    const GachaConfigSO* _config = nullptr;
    std::vector<GachaBox> boxes;
};
