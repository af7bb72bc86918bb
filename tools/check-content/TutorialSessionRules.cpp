/*
 * Checks the saved session that the tutorial starts from against the tutorial's map.
 * CheckTutorialSession reads the session and takes the warrior's movement from the unit settings.
 * CheckPlayers then looks at the mode and the two sides, and CheckLand measures distances on the
 * map. Both take the front civilization as the player and the back one as the rival.
 */
#include "app/GlobalSOContainer.h"
#include "check-content/MapRules.h"
#include "check-content/Rules.h"
#include "engine/assets/Resources.h"
#include "engine/records/Records.h"
#include "session/save/SaveCheck.h"
#include "session/save/SessionData.h"
#include "world/map/MapsContainer.h"
#include "world/units/UnitSettings.h"
#include "world/units/UnitsContainer.h"

namespace {

/// In moves of the warrior.
constexpr int EASY_REACH = 4;

void CheckPlayers(const SessionData& session, const std::string& file, Findings& findings)
{
    findings.Require(session.GameMode == GameMode::Domination && session.MapType == MapType::Tutorial, file,
                     "the tutorial is a game of Domination on the Tutorial map type");
    // The size is tested first, so back() is not called on an empty list.
    findings.Require(session.AliveCivilizations.size() == 2 &&
                         session.AliveCivilizations.back().AIType == AIType::Passive,
                     file, "the tutorial has one rival, who is Passive");
    findings.Require(
        std::ranges::count(session.AliveCivilizations.front().UnlockedTechnologies, TechnologyType::Mining) == 0, file,
        "the player must still have Mining to learn");
}

void CheckLand(const SessionData& session, const CheckedMap& map, int warriorMove, Findings& findings)
{
    const SerializableCity& capital = session.AliveCivilizations.front().Capital;
    // One hex of the territory is enough, if it has stone and nothing is built on it.
    const bool hasBareStone = std::ranges::any_of(capital.Territory, [&session](const std::string& id) {
        const HexData& hex = session.HexesPairs[id];
        return hex.ResourceType == ResourceType::Stone && hex.BuildingType == InteractionActionType::None;
    });
    findings.Require(hasBareStone, map.File(), "the player's capital needs bare stone beside it");

    // One search from the capital serves both distances below. It keeps to land, and a hex that
    // cannot be reached holds NO_WAY, the largest int, which fails either limit.
    const std::vector<int> steps = map.StepsFrom(map.IndexOf(capital.HexID), CheckedMap::LAND);
    const auto& neutralCities = session.Neutral.Cities;
    // The first half keeps front() from an empty list, so a session without neutral cities is
    // reported here too.
    findings.Require(!neutralCities.empty() && steps[map.IndexOf(neutralCities.front().HexID)] <= warriorMove,
                     map.File(), "the first neutral city must lie within {} steps of the capital", warriorMove);
    findings.Require(std::ranges::none_of(neutralCities, &SerializableCity::IsBarbarians), map.File(),
                     "the tutorial has no camps");

    const int rival = map.IndexOf(session.AliveCivilizations.back().Capital.HexID);
    // With a warrior's move of 2, the limit is 4 * 2 = 8 steps: a rival 8 steps away passes, and
    // one 9 away is reported.
    findings.Require(steps[rival] <= EASY_REACH * warriorMove, map.Place(rival), "the rival is too far to walk to");
}

} // namespace

void CheckTutorialSession(const GlobalSOContainer& settings, Findings& findings)
{
    const Map& tutorial = settings.MapsContainer->TutorialMap;
    const SessionData session = ReadSave(Resources::Require(tutorial.Self.File()), tutorial.Self.File(), settings);

    CheckPlayers(session, fmt::format("maps/{}.session.json", tutorial.Self.Name), findings);
    const int warriorMove = settings.UnitsContainer->Units[UnitType::Warrior]->Info.MovmentPoints;
    CheckLand(session, OpenForCheck(tutorial), warriorMove, findings);
}
