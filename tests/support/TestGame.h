#pragma once

#include "app/GlobalSOContainer.h"
#include "civilisations/cities/CityModifier.h"
#include "civilisations/fraction/Fraction.h"
#include "session/save/SessionData.h"
#include "session/setup/SessionSettingsContainer.h"
#include "session/turns/StepByStepManager.h"
#include "support/EngineTest.h"
#include "support/RecordingScreens.h"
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
};

/// The real rules without a screen. The settings are loaded, and may be changed, before a game is started.
class TestGame : public EngineTest {
protected:
    TestGame();

    /// Starts on a drawing (see docs/maps.md) with no units, and returns once the human may act.
    void Start(std::string_view drawing, const DrawnGame& game = {});
    /// Starts a new game on a shipped map, as Choices() say.
    void StartNewGame();
    /// Leaves the game and continues the save, keeping changed settings. The result is the session as it was restored,
    /// before its first step; nothing when the save was refused.
    std::optional<SessionData> Continue();
    void WriteSave(const SessionData& session) const;
    std::filesystem::path SaveFile() const;

    /// Steps until the condition holds. Throws when it has not within the time.
    void WaitUntil(const std::function<bool()>& condition, float realSeconds = 120);
    /// Until no unit walks or fights.
    void Settle();
    /// Ends the human's step and waits for the next or for the end of the game. Events are turned down.
    void PlayRound(int rounds = 1);

    /// Presses and releases where the hex, the unit or the point is on the screen.
    void Tap(const std::string& mark);
    void Tap(const Unit& unit);
    void TapAt(Vec3 point);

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

    /// Those of the scene that is open.
    std::optional<RecordingScreens> Screens;

private:
    std::optional<SessionData> OpenScene(bool fromSave);
    void DeclineEvent();

    SerializableDictionary<std::string, std::string> _marks;
};
