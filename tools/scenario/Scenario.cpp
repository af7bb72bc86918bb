/*
 * Writes the save of a game on a drawn map and finds things in the game once it runs.
 * SaveDrawnGame compiles the drawing and a plan made from DrawnGame, provides the graph, writes
 * the save and keeps the marks. It does not load the game. Hex, City and Place later use those
 * marks to reach the live objects.
 */
#include "scenario/Scenario.h"

#include "civilisations/fraction/Player.h"
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "map-compiler/SessionCompiler.h"
#include "session/events/EventsSettings.h"
#include "session/save/SaveManager.h"
#include "session/setup/SessionInstall.h"
#include "session/turns/PlayersManager.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/LoadSupport.h"
#include "world/map/MapsContainer.h"
#include "world/units/UnitSpawner.h"

namespace {

// A turn that no game here gets to, for events that should not come.
constexpr int NEVER = 1'000'000;

SessionPlan PlanOf(const DrawnGame& game)
{
    // Only the tutorial has a schedule for a passive rival.
    SessionPlan plan{game.Mode, game.Rivals == AIType::Passive ? MapType::Tutorial : MapType::Pangea};
    // Three cultures get the marks "home", "rival" and "rival2". The drawing must carry each of
    // them on a city, or CompileSession throws.
    for (const FractionType culture : game.Cultures) {
        const size_t number = plan.Civilizations.size();
        const std::string mark = number == 0 ? "home" : number == 1 ? "rival" : fmt::format("rival{}", number);
        // Leaders is either empty or has a name for every culture; with fewer, at() throws.
        const std::string& leader = game.Leaders.empty() ? mark : game.Leaders.at(number);
        plan.Civilizations.push_back(
            {.Name = leader, .CultureType = culture, .AIType = game.Rivals, .CapitalMark = mark, .CapitalName = mark});
    }
    // The loop treats everyone as a rival, and the human's differences are put in afterwards.
    // Cultures must therefore not be empty.
    PlannedCivilization& human = plan.Civilizations.front();
    human.AIType = AIType::None;
    human.Gold = game.Gold;
    human.Technologies = game.Technologies;
    return plan;
}

} // namespace

void Scenario::SaveDrawnGame(std::string_view drawing, const DrawnGame& game)
{
    CompiledMap map = CompileMap(drawing);
    // Has to be done before the session is compiled, as that copies the hexes.
    for (auto& [id, hex] : map.Map.HexesPairs)
        hex.IsUnlocked = !game.HasFog;
    _marks = map.Marks;

    const SessionData session = CompileSession(map, PlanOf(game));
    // The graph is no part of the save. It is provided under the file name of the first map of the
    // session's type, in place of that map's own graph.
    Resources::Provide(Settings().MapsContainer->Find(session.MapType, 0)->Graph.File(), ToJson(map.Graph));
    WriteSave(session);
    if (!game.HasEvents)
        Settings().EventsSettings->TurnsLimit = {NEVER, NEVER};
}

void Scenario::WriteSave(const SessionData& session)
{
    WriteFileAtomically(SaveFile(), ToJson(session));
}

std::filesystem::path Scenario::SaveFile()
{
    return Application::Get().DataFolder / SaveManager::GetSaveName();
}

HexDestination& Scenario::Hex(const std::string& mark) const
{
    // Marks come before IDs. Until SaveDrawnGame has run there are no marks, and every name is
    // taken for an ID.
    return *SessionInstall::LoadSupport().HexPairs[_marks.ContainsKey(mark) ? _marks[mark] : mark];
}

CityModifier& Scenario::City(const std::string& mark) const
{
    // The hex must have a city on it.
    return *Handle(Hex(mark).ModifiableHex().AttachedCity());
}

Unit& Scenario::Place(UnitType type, const std::string& mark, Fraction& owner)
{
    auto& spawner = Get<UnitSpawner>();
    Unit& unit = spawner.Spawn(type, Hex(mark), spawner.DefaultEuler(), owner, nullptr, 0, 0);
    // The unit joins its owner's army before it is told that it can act.
    owner.AddArmy(unit);
    if (owner.IsHuman())
        unit.OnStepAvailable();
    return unit;
}

Fraction& Scenario::Human()
{
    return Get<PlayersManager>().Player().Fraction();
}

Fraction& Scenario::Rival(int number)
{
    // The number is the index itself, so the default of 1 gives the second entry.
    return *Get<PlayersManager>().Fractions().at(number);
}

Fraction& Scenario::Barbarians()
{
    return Get<PlayersManager>().Neutral().Fraction();
}
