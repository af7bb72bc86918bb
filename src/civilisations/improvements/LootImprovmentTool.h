#pragma once

class ImprovmentModifier;

class LootImprovmentTool {
public:
    /// Leaves a wreck on the hex, and its city the poorer.
    static void Loot(ImprovmentModifier& modifier);
};
