#pragma once

#include "engine/core/Container.h"

#include <functional>
#include <vector>

class CityModifier;
class Fraction;
class General;
class Hands;
class HexDestination;
class PlayerTechnologyTree;
struct GlobalSOContainer;
struct HexUpgrade;
struct TechnologyInfo;
struct UnitSettings;

/// The half of the test player that keeps the purse. It reckons in gold what each purchase would be worth,
/// buys the best bargains, and saves up when the best is out of reach.
class Steward {
public:
    Steward(Hands& hands, Fraction& human, const General& general) : _hands(hands), _human(human), _general(general) {}

    void Spend();

private:
    struct Purchase {
        float Price = 0;
        float Worth = 0;
        std::function<void()> Make;

        float Bargain() const { return Worth / std::max(Price, 1.0F); }
    };

    std::vector<Purchase> Offers() const;
    void OfferBuilds(const CityModifier& city, std::vector<Purchase>& offers) const;
    void OfferHires(CityModifier& city, std::vector<Purchase>& offers) const;
    void OfferUpgrades(std::vector<Purchase>& offers) const;
    void OfferTechnologies(std::vector<Purchase>& offers) const;

    float WorthOf(const HexUpgrade& build, const HexDestination& hex) const;
    float WorthOf(const UnitSettings& unit) const;
    float WorthOf(const TechnologyInfo& technology) const;
    float WorthOfYield(const HexUpgrade& building) const;
    float WorthOfPoints(int points) const;
    /// The turns of income that an investment can still count on.
    float Horizon() const;

    Hands& _hands;
    Fraction& _human;
    const General& _general;
    Inject<GlobalSOContainer> _settings;
    Inject<PlayerTechnologyTree> _tree;
};
