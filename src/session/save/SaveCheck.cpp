/*
 * Decides whether a saved session fits the settings it is to be restored with, and throws
 * RecordError at the first thing that does not. ReadSave parses the text and passes the result to
 * CheckSave, which runs one SaveCheck over it. The order inside Run matters: CheckMap fills the
 * index of hexes, CheckCivilizations then records cities, cultures and the living, and units,
 * relations and camps are held against those records. The sets also find duplicates, since a
 * failed insert means that something was claimed twice. The session itself is only read.
 */
#include "session/save/SaveCheck.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/ai/AITechnologyOrder.h"
#include "civilisations/cultures/Fractions.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/statuses/FractionStatus.h"
#include "civilisations/technology/TechnologiesContainer.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "engine/assets/Assets.h"
#include "engine/navigation/NavigationGraph.h"
#include "session/events/EventsSettings.h"
#include "session/save/SessionData.h"
#include "session/setup/SessionSettingsContainer.h"
#include "world/map/MapsContainer.h"
#include "world/units/UnitSettings.h"
#include "world/units/UnitsContainer.h"

#include <map>
#include <set>

namespace {

/// Far beyond any real game, and far enough inside int's range that no sum of the rules leaves it.
constexpr int LARGEST_COUNT = 1'000'000;
constexpr int LONGEST_RANGE = 100;
// Slack for comparing stored float positions, used both against the map's nodes and at the edges
// of the camera area.
constexpr float PLACE_TOLERANCE = 0.01F;
/// A sure good event can still, on the very edge of the draw, turn out bad once.
constexpr float FARTHEST_LUCK = 1.5F;

// Only the formatting waits for a failure. The arguments themselves are evaluated on each call, so
// they must be valid to compute even when the check holds.
template <class... Arguments>
void Require(bool holds, fmt::format_string<Arguments...> problem, Arguments&&... arguments)
{
    if (!holds)
        throw RecordError("The saved session is damaged: " +
                          fmt::format(problem, std::forward<Arguments>(arguments)...));
}

bool AreWithin(int largest, std::initializer_list<int> numbers)
{
    // Both ends are allowed: with a largest of 100, the numbers 0 and 100 pass, while -1 and 101
    // fail.
    return std::ranges::all_of(numbers, [largest](int number) { return number >= 0 && number <= largest; });
}

bool Covers(const CameraAreaData& area, Vec3 point)
{
    // Height is ignored; only x and z count. With an XMax of 10, a point at 10.005 is still
    // covered and one at 10.02 is not. A NaN coordinate fails every comparison and so is never
    // covered.
    return point.x > area.XMin - PLACE_TOLERANCE && point.x < area.XMax + PLACE_TOLERANCE &&
           point.z > area.ZMin - PLACE_TOLERANCE && point.z < area.ZMax + PLACE_TOLERANCE;
}

/// One pass over a save, which learns its hexes, then its owners, and holds the rest against them.
class SaveCheck {
public:
    SaveCheck(const SessionData& session, const GlobalSOContainer& settings) : _session(session), _settings(settings) {}

    void Run()
    {
        Require(_session.GameMode != GameMode::None, "it has no game mode");
        // This must come before the Glory check, whose message computes CurrentTurn + 1 even when
        // all is well and would overflow on the largest int. In a Glory game of 50 turns, a stored
        // 49 passes, and 50 is refused as turn 51.
        Require(AreWithin(LARGEST_COUNT, {_session.CurrentTurn, _session.PreSteps}), "its turn is out of range");
        // A game of Glory ends as its last turn would begin, before that turn could be saved.
        Require(_session.GameMode != GameMode::Glory ||
                    _session.CurrentTurn < _settings.CurrentSessionSettings->SelectedTurnsCount(),
                "its turn {} comes after the last", _session.CurrentTurn + 1);
        CheckMap();
        CheckWonders();
        CheckCivilizations();
        for (const SerializableUnit& unit : _session.Units)
            CheckUnit(unit);
        CheckRelations();
        for (const auto& [id, cooldown] : _session.BarbariansData.CitiesNextSpawnCooldown)
            Require(_hexes.contains(id) && AreWithin(LARGEST_COUNT, {cooldown}), "the camp at {} has a wrong cooldown",
                    id);
        CheckEvents();
    }

private:
    const HexData& Hex(const std::string& id) const
    {
        // Turns an unknown ID into a RecordError that names it. It finds nothing until CheckMap
        // has filled _hexes.
        Require(_hexes.contains(id), "there is no hex {}", id);
        return *_hexes.at(id);
    }

    // Null means that no wonder is here: either the hex is bare, or the upgrade standing on it has
    // no Feature. A building type that the settings do not list throws instead.
    const HexUpgradeFeature* WonderOn(const HexData& hex) const
    {
        if (hex.BuildingType == InteractionActionType::None)
            return nullptr;
        const auto* upgrade = _settings.CellImprovments->Upgrades.Find(hex.BuildingType);
        Require(upgrade != nullptr, "{} cannot stand on hex {}", EnumName(hex.BuildingType), hex.ID);
        return (*upgrade)->Feature;
    }

    void CheckMap()
    {
        const Map* map = _settings.MapsContainer->Find(_session.MapType, _session.MapIndex);
        Require(map != nullptr, "there is no {} map number {}", EnumName(_session.MapType), _session.MapIndex);
        const auto graph = FromJson<GraphData>(Resources::Require(map->Graph.File()), map->Graph.File());
        // Equal counts are what keep the index into graph.Nodes below within range.
        Require(std::ssize(graph.Nodes) == _session.HexesPairs.Count(), "its hexes are not those of its map");

        for (const auto& [id, hex] : _session.HexesPairs) {
            // The number of hexes accepted so far is the index of the current one, because each
            // pass adds exactly one: at the third hex the size is 2, which selects Nodes[2]. The
            // comparison must therefore stay above the emplace, and the saved hexes must be in the
            // order of the map's nodes.
            Require(glm::distance(hex.Position, graph.Nodes[_hexes.size()].Position) < PLACE_TOLERANCE,
                    "hex {} is not where its map has it", id);
            // The check also does the recording: emplace stores the hex for all later lookups and
            // fails on an ID seen before.
            Require(!id.empty() && id == hex.ID && _hexes.emplace(id, &hex).second, "hex {} has a wrong ID", id);
            Require(hex.CellType != CellType::None, "hex {} has no terrain", id);
            Require(Covers(_session.CameraAreaData, hex.Position), "the camera cannot reach hex {}", id);
        }
        // A second loop is needed because a dock may be a hex that comes later in the list.
        for (const auto& [id, hex] : _session.HexesPairs)
            Require(hex.BarbariansDock.empty() || _hexes.contains(hex.BarbariansDock), "hex {} has lost its dock", id);
    }

    void CheckWonders() const
    {
        // The list and the hexes are compared in both directions. The first loop finds entries
        // whose hex does not carry the wonder; the second finds wonders missing from the list,
        // including a second copy, as an entry names a single hex.
        const auto& wonders = _session.MiracleData.Miracle;
        for (const auto& [type, wonder] : wonders) {
            const HexData& hex = Hex(wonder.HexID);
            Require(hex.BuildingType == type && WonderOn(hex), "the wonder {} is not on its hex", EnumName(type));
        }
        for (const auto& [id, hex] : _session.HexesPairs) {
            const HexUpgradeFeature* wonder = WonderOn(hex);
            const MiracleData* listed = wonders.Find(hex.BuildingType);
            Require(!wonder || (listed && listed->HexID == id), "the wonder on hex {} is not listed", id);
            // A wonder with a BuildsCount of 4 may be at stages 1 to 4, while a hex without a
            // wonder must be at 0.
            Require(wonder ? hex.BuildStady >= 1 && hex.BuildStady <= wonder->BuildsCount : hex.BuildStady == 0,
                    "hex {} is at a wrong stage", id);
        }
    }

    void CheckCivilizations()
    {
        const auto& alive = _session.AliveCivilizations;
        // CheckUnit later takes the front of this list as the human, so it must not be empty.
        Require(alive.size() >= 2, "it needs two living civilisations");
        for (const SerializableCivilization& civilization : alive) {
            // The human is recognised by position: the address comparison is true for the first
            // entry alone.
            CheckLeader(civilization, &civilization == &alive.front());
            CheckRealm(civilization);
            Require(std::ranges::count(civilization.Cities, civilization.Capital.HexID, &SerializableCity::HexID) == 1,
                    "{} has no capital", civilization.Name);
            // The defeated are not added here, so a unit or a relation that needs a living culture
            // cannot rest on one of them.
            _living.insert(civilization.CultureType);
        }
        for (const SerializableCivilization& civilization : _session.DefeetCivilizations) {
            CheckLeader(civilization, false);
            CheckRealm(civilization);
            Require(civilization.Cities.empty(), "the defeated {} has cities", civilization.Name);
        }

        const SerializableCivilization& neutral = _session.Neutral;
        Require(neutral.CultureType == FractionType::NEUTRAL && neutral.Name == Player::NEUTRAL_NAME &&
                    !neutral.IsPlayer && neutral.Capital.HexID.empty(),
                "its neutral player is not the barbarians");
        // The barbarians skip CheckLeader, which refuses the NEUTRAL culture, but their cities,
        // statuses and technologies follow the same rules as the others.
        CheckRealm(neutral);
        _living.insert(FractionType::NEUTRAL);

        // CheckRealm has shown that each owned city is marked on its hex; this is the reverse, and
        // it can only be asked once all realms, the neutral one included, have entered their
        // cities.
        for (const auto& [id, hex] : _session.HexesPairs)
            Require(!hex.IsCity || _cityOwners.contains(id), "the city on hex {} has no owner", id);
    }

    void CheckLeader(const SerializableCivilization& civilization, bool isHuman) const
    {
        const FractionType culture = civilization.CultureType;
        Require(culture != FractionType::None && culture != FractionType::NEUTRAL &&
                    _settings.Cultures->CulturesContainer.ContainsKey(culture),
                "{} is no culture to play", EnumName(culture));
        Require(civilization.IsPlayer == isHuman, "the human, and only the human, comes first");
        if (isHuman)
            return;

        // From here on only computer players are concerned: the AIType must have a schedule of
        // technologies that covers this type of map, and the neutral player's name is not open to
        // them.
        const TechnologyOrderPresset* schedules =
            _settings.AITechnologyOrderContainer->Pressets.Find(civilization.AIType);
        Require(civilization.Name != Player::NEUTRAL_NAME && schedules &&
                    schedules->Pressets.ContainsKey(_session.MapType),
                "no computer player can play {} on this map", civilization.Name);
    }

    void CheckRealm(const SerializableCivilization& civilization)
    {
        const std::string_view culture = EnumName(civilization.CultureType);
        // The set spans the living, the defeated and the neutral player, so a culture cannot be
        // both alive and defeated.
        Require(_cultures.insert(civilization.CultureType).second, "{} is played twice", culture);
        Require(AreWithin(LARGEST_COUNT, {civilization.CitiesNamesCount}), "{} has a wrong count of names", culture);

        for (const SerializableCity& city : civilization.Cities) {
            // Hex throws on an unknown ID before anything is recorded, and the emplace fails if
            // the city already has an owner, even the same one.
            Require(Hex(city.HexID).IsCity && _cityOwners.emplace(city.HexID, civilization.CultureType).second,
                    "hex {} is no city for {} to own", city.HexID, culture);
            // _claimed is shared by all cities of all civilisations, so a hex listed twice is
            // refused even within one territory.
            for (const std::string& id : city.Territory)
                Require(_claimed.insert(Hex(id).ID).second, "hex {} lies in two territories", id);
            // Only the size is bounded, so a negative multiplier passes.
            Require(std::abs(city.IncomeMultiplier) <= LARGEST_COUNT, "the city on hex {} has a wrong income",
                    city.HexID);
        }
        for (const TechnologyType type : civilization.UnlockedTechnologies) {
            Require(std::ranges::count(_settings.TechnologiesContainer->TechnologyInfos, type, &TechnologyInfo::Type) >
                        0,
                    "{} is no technology", EnumName(type));
        }
        for (const auto& [type, status] : civilization.Statuses) {
            // The type is stored both as the key and inside the status, and the two must agree.
            Require(status.Type == type && _settings.FractionStatusesContainer->Statuses.ContainsKey(type) &&
                        AreWithin(LARGEST_COUNT, {status.RemainingTurns}),
                    "{} has a wrong status", culture);
            for (const auto& [id, hex] : status.TargetHexes)
                Require(_hexes.contains(id), "a status of {} names the unknown hex {}", culture, id);
        }
    }

    void CheckUnit(const SerializableUnit& unit)
    {
        const UnitInfo& info = unit.Info;
        // This must hold before the next check, which looks up the type in the settings and
        // follows the pointer found there.
        Require(info.UnitType == unit.UnitType && _settings.UnitsContainer->Units.ContainsKey(info.UnitType),
                "unit {} is of no known type", unit.ID);
        // Only the template of a ranged unit has a missile.
        Require(info.AttackType == _settings.UnitsContainer->Units[info.UnitType]->Info.AttackType,
                "unit {} does not fight as its type does", unit.ID);
        Require(_living.contains(unit.CultureType), "unit {} has no living owner", unit.ID);
        // Hex rejects an unknown place first; then the failed insert reveals a second unit on the
        // same hex.
        Require(_occupied.insert(Hex(unit.HexId).ID).second, "two units stand on hex {}", unit.HexId);
        // The human's units lift the fog wherever they go, and a restored one lifts none: in the fog it could never
        // be tapped again.
        Require(unit.CultureType != _session.AliveCivilizations.front().CultureType || Hex(unit.HexId).IsUnlocked,
                "the human's unit {} stands in the fog", unit.ID);

        // A unit may have no home, but a home that is named must be a city owned by the unit's own
        // culture, not merely an existing one.
        const auto home = _cityOwners.find(unit.CityId);
        Require(unit.CityId.empty() || (home != _cityOwners.end() && home->second == unit.CultureType),
                "the home of unit {} is no city of its owner", unit.ID);
        // RemainingMovmentPoints is checked apart because it may be negative, down to -100.
        // Widening it to double first leaves room for the absolute value of even the lowest int.
        Require(AreWithin(LONGEST_RANGE, {info.AttackDistance, info.MovmentPoints, info.ViewRange, info.DetectRange}) &&
                    std::abs(static_cast<double>(info.RemainingMovmentPoints)) <= LONGEST_RANGE &&
                    AreWithin(LARGEST_COUNT, {info.Health, info.CurrentHealth, info.CombatPower, info.HealPerTurn,
                                              info.SplashDamage, info.RangeSplashDamage, info.RangeSplashUnitsCount}),
                "unit {} has a number out of range", unit.ID);
    }

    void CheckRelations() const
    {
        // The defeated may keep their relations, but need none.
        std::set<std::pair<FractionType, FractionType>> pairs;
        for (const SerializableDiplomacyObject& relation : _session.Diplomacy.DiplomacyObjects) {
            // Sorting the two makes A with B and B with A the same key, so a relation stored in
            // both directions counts as a duplicate. A relation of a culture with itself fails on
            // one != other.
            const auto [one, other] = std::minmax(relation.Culture1, relation.Culture2);
            Require(one != other && _cultures.contains(one) && _cultures.contains(other) &&
                        pairs.emplace(one, other).second,
                    "{} and {} can have no such relation", EnumName(one), EnumName(other));
        }
        // The test one >= other skips a culture paired with itself and the mirrored pairs. The
        // neutral player is among the living, so two civilisations need three relations: their own
        // and one each with the barbarians.
        for (const FractionType one : _living) {
            for (const FractionType other : _living)
                Require(one >= other || pairs.contains({one, other}), "{} and {} have no relation", EnumName(one),
                        EnumName(other));
        }
    }

    void CheckEvents() const
    {
        const EventsData& events = _session.EventsData;
        // A missing countdown is accepted, as is a missing preset index below; a given index must
        // be less than the number of presets, so 0 to 2 for three.
        Require(!events.RemainingSteps || AreWithin(LARGEST_COUNT, {*events.RemainingSteps}),
                "its world events have a wrong countdown");
        Require(std::abs(events.CurrentValue) <= FARTHEST_LUCK, "its world events lean too far");
        const auto presets = std::ssize(_settings.EventsSettings->_pressets);
        Require(!events.PressetIndex || (*events.PressetIndex >= 0 && *events.PressetIndex < presets),
                "its world events come from no known preset");
    }

    const SessionData& _session;
    const GlobalSOContainer& _settings;
    // The pointers lead into _session, so that session must stay in place and unchanged while the
    // check runs.
    std::map<std::string, const HexData*> _hexes;
    std::map<std::string, FractionType> _cityOwners;
    std::set<std::string> _claimed;
    std::set<std::string> _occupied;
    // Every culture in the save, the defeated included, whereas _living leaves the defeated out.
    std::set<FractionType> _cultures;
    std::set<FractionType> _living;
};

} // namespace

void CheckSave(const SessionData& session, const GlobalSOContainer& settings)
{
    SaveCheck(session, settings).Run();
}

SessionData ReadSave(std::string_view text, std::string fileName, const GlobalSOContainer& settings)
{
    // A field that the game always writes can only be missing from a damaged file, and its default would be a loss
    // that the next save makes for good.
    SessionData session = FromJson<SessionData>(text, std::move(fileName), Dialect::StoredWhole);
    // The check comes before the return, so a caller never receives a session that failed it.
    CheckSave(session, settings);
    return session;
}
