#pragma once

#include <unordered_map>
#include <vector>

class Fraction;
class HexDestination;
class Unit;

/// The map as far as the human has uncovered it. The test player knows nothing of what lies under the fog.
class KnownWorld {
public:
    using Hexes = std::vector<HexDestination*>;

    struct Walk {
        Hexes Reached; ///< Nearest first.
        std::unordered_map<const HexDestination*, int> Steps;
    };

    explicit KnownWorld(const Fraction& human) : _human(human) {}

    static bool IsKnown(const HexDestination& hex);
    static bool BordersFog(const HexDestination& hex);

    /// The steps to every known hex that the human's land units could walk or be ferried to.
    Walk WalkFrom(HexDestination& start) const;
    /// The foreign units in sight within that many rings.
    std::vector<Unit*> StrangersNear(const HexDestination& hex, int rings) const;

private:
    bool CanCross(const HexDestination& hex) const;

    const Fraction& _human;
};
