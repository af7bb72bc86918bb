#pragma once

/// Gifts that make the next purchase of a kind free. The purchase that uses one clears it.
struct FractionFreeInfo {
    bool NextUnitIsFree = false;
    bool NextBuildingIsFree = false;
    bool NextTechIsFree = false;
};
