#pragma once

#include "civilisations/cities/CitiesSettings.h"
#include "civilisations/cultures/FractionFeature.h"
#include "civilisations/cultures/FractionInfo.h"
#include "civilisations/fraction/FractrionWallet.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "civilisations/technology/FractionProgress.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "support/TestGame.h"
#include "world/hexes/FractionHexModifier.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/ModifiableHex.h"
#include "world/units/UnitSettings.h"
#include "world/visuals/HexEffects.h"

/// A game with round numbers of its own: a city earns 4, and grows from one ring to two beyond a population of 2.
/// Every build costs 5 and brings 1 point; only a farm yields anything, 1 gold and 1 population.
class RealmTest : public TestGame {
protected:
    using Action = InteractionActionType;

    /// One row of hexes: the human's capital, the rival's and a free city, each with the hexes beside it marked.
    static constexpr const char* THREE_CITIES =
        "m:farWest m:west m@:home m:east m:farEast m m:rivalWest m@:rival m:rivalEast m m m:townWest m#:town m";

    RealmTest()
    {
        CitiesSettings& cities = *Settings().CitiesSettings;
        cities.StartIncome = 4;
        cities.StartPopulation = 1;
        cities.BuildsCount = 1;
        cities.CityLevels = {{.Population = 0, .Army = 1, .Cells = 1}, {.Population = 2, .Army = 2, .Cells = 2}};
        for (const auto& [type, listed] : Settings().CellImprovments->Upgrades) {
            HexUpgrade& upgrade = Entry(type);
            upgrade.IncomeImprove = upgrade.PopulationImprove = type == Action::Farm ? 1 : 0;
            upgrade.Cost = upgrade.CircleIcon ? 0 : 5;
            upgrade.Points = 1;
        }
        Asset<UnitSettings>("units/Warrior").Info.HealPerTurn = 0;
    }

    template <class T>
    static T& Asset(const std::string& name)
    {
        return Assets::Load<T>(name);
    }
    static HexUpgrade& Entry(Action type)
    {
        return const_cast<HexUpgrade&>(*Settings().CellImprovments->Upgrades[type]);
    }

    static float Gold(const Fraction& owner = Human()) { return owner.GetCurrencyCount(CurrencyType::Gold); }
    static void SetGold(float gold) { Human().Wallet().SetCurrencyCount(CurrencyType::Gold, gold); }
    static int Health(const Unit& unit) { return unit.GetUnitInfo().CurrentHealth; }
    static void Learn(TechnologyType type, Fraction& owner = Human())
    {
        owner.Progress().UnlockTechnology(Settings().TechnologiesContainer->GetTechnology(type));
    }

    ImprovmentModifier& Slot(const std::string& mark) const { return Hex(mark).ModifiableHex().ImprovmentModifier(); }
    Action BuildingOn(const std::string& mark) const { return Hex(mark).HexCreator().BuildingType(); }
    Fraction* OwnerOf(const std::string& mark) const { return Hex(mark).ModifiableHex().FractionHexModifier().Owner(); }
    bool Shows(const std::string& mark, HexEffectType effect) const
    {
        return Hex(mark).HexCreator().HexEffects().IsEffectOn(effect);
    }

    void BuildWonder(Action wonder, const std::string& mark)
    {
        while (Slot(mark).BuildStady() < Entry(wonder).Feature->BuildsCount)
            Slot(mark).ApplyAction(wonder);
    }

    /// Waits as long as the land takes to notice.
    void Capture(Fraction& taker, const std::string& mark)
    {
        taker.PrivatizeCity(City(mark), false, false, "", true);
        Wait(0.2F);
    }
};
