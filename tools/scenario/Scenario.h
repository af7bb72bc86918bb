#pragma once

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "session/save/SessionData.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/turns/StepByStepManager.h"
#include "world/hexes/HexDestination.h"
#include "world/units/Unit.h"

/// How a game on a drawn map begins.
struct DrawnGame {
    /// The human's first. Their capitals carry the marks "home", "rival", "rival2" and so on.
    std::vector<FractionType> Cultures{FractionType::Rome, FractionType::Greece};
    AIType Rivals = AIType::Passive;
    GameMode Mode = GameMode::Domination;
    float Gold = 0;
    std::vector<TechnologyType> Technologies; ///< The human's.
    bool HasFog = false;
    bool HasEvents = false;
    std::vector<std::string> Leaders; ///< In the order of the cultures. Without them, each goes by its mark.
};

/// Sets the scene for a test or a picture: a game on a drawn map, and short ways to what is in it.
class Scenario {
protected:
    /// Saves the start of a game on a drawing (see docs/maps.md), with no units.
    void SaveDrawnGame(std::string_view drawing, const DrawnGame& game);
    static void WriteSave(const SessionData& session);
    static std::filesystem::path SaveFile();

    /// By its mark, or by its ID.
    HexDestination& Hex(const std::string& mark) const;
    CityModifier& City(const std::string& mark) const;
    /// Free of charge and without a home. The human's can act at once.
    Unit& Place(UnitType type, const std::string& mark, Fraction& owner);

    static Fraction& Human();
    /// Among the living, from 1.
    static Fraction& Rival(int number = 1);
    static Fraction& Barbarians();

    static GlobalSOContainer& Settings() { return GlobalSOContainer::Instance(); }
    static SessionSettingsContainer& Choices() { return *Settings().CurrentSessionSettings; }
    static StepByStepManager& Turns() { return Get<StepByStepManager>(); }
    template <class Manager>
    static Manager& Get()
    {
        return Container::Resolve<Manager>();
    }

private:
    SerializableDictionary<std::string, std::string> _marks;
};
