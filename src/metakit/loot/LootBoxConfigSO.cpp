/*
 * Looks up box definitions without regard to case, but tells supply boxes by a prefix that must
 * match in case.
 */
#include "metakit/loot/LootBoxConfigSO.h"

#include "framework/text/StringUtility.h"

bool LootBoxData::IsSupply() const
{
    return id.starts_with(LootBoxConfigSO::SUPPLY_BOX_PREFIX);
}

bool IsEmpty(const std::optional<LootBoxData>& slot)
{
    return !slot || slot->id.empty();
}

std::optional<LootBoxData> LootBoxConfigSO::GetBox(const std::string& id) const
{
    for (const LootBoxData& box : lootBoxes) {
        if (!id.empty() && ToUpper(box.id) == ToUpper(id))
            return box;
    }
    return std::nullopt;
}
