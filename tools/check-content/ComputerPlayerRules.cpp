/*
 * Checks the settings of the computer players and of the epochs, and collects what is wrong in
 * Findings. CheckComputerPlayers() wants an entry for each kind of player, one technology order
 * for each map it may play, and Sailing in time on water maps. CheckEpochs() wants the units that
 * an epoch starts with to be ones that the human and the computer players can hire by then. Both
 * look orders up through FindSchedule(), but only CheckSchedules() reports a missing one, and the
 * other checks pass over it.
 */
#include "check-content/Rules.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/ai/AISettings.h"
#include "civilisations/ai/AITechnologyOrder.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/technology/TechnologyInfo.h"
#include "framework/utilities/ListSupport.h"
#include "session/setup/PlayersSettings.h"
#include "session/setup/SessionSettingsContainer.h"
#include "world/units/UnitsProgression.h"

#include <algorithm>
#include <span>

namespace {

using Technologies = std::vector<const TechnologyInfo*>;
using Schedules = SerializableDictionary<AIType, TechnologyOrderPresset>;

// Passive is not among them, as it is checked for the tutorial's map alone.
constexpr std::array DIFFICULTIES{AIType::Light, AIType::Mid, AIType::Hard};
constexpr std::array PLAYABLE_MAPS{MapType::Pangea, MapType::InlandSea, MapType::Bay, MapType::Archipelago,
                                   MapType::Continents};
// These have to be in PLAYABLE_MAPS too: CheckSeafaring() skips a map without a schedule and
// counts on CheckSchedules() to report it.
constexpr std::array WATER_MAPS{MapType::Archipelago, MapType::Continents};
constexpr std::array TUTORIAL_MAP{MapType::Tutorial};

/// On a water map, a computer player that cannot cross the sea by this step is left behind.
constexpr int LATEST_STEP_FOR_SAILING = 12;

/// The one schedule of a difficulty on a map type; null where there is none, or a choice.
const AITechnologyOrder* FindSchedule(const Schedules& schedules, AIType difficulty, MapType map)
{
    const TechnologyOrderPresset* presset = schedules.Find(difficulty);
    const OrderContainer* container = presset ? presset->Pressets.Find(map) : nullptr;
    // Two orders give null just as none does. The size is tested before front(), which must not be
    // called on an empty list.
    return container && container->Orders.size() == 1 ? container->Orders.front() : nullptr;
}

// The step itself does not count: of technologies at steps 3, 12 and 13, step 13 gives the first
// two.
Technologies LearntBefore(const AITechnologyOrder& schedule, int step)
{
    Technologies learnt;
    for (const auto& [stepNum, technology] : schedule.TechnologiesTrun) {
        if (stepNum < step)
            learnt.push_back(technology);
    }
    return learnt;
}

// A line is open when one of the technologies brings a unit that belongs to it. MeeleAttack needs
// no technology, so it is open even to a player who knows nothing.
bool OpensLine(const Technologies& technologies, UnitProgressionType line, const UnitsProgression& progression)
{
    const auto isInLine = [&](const UnitSettings* unit) { return progression.LineOf(line).ContainsKey(unit); };
    return line == UnitProgressionType::MeeleAttack || std::ranges::any_of(technologies, [&](const auto* known) {
               return std::ranges::any_of(known->Units, isInLine);
           });
}

void CheckSchedules(const Schedules& schedules, AIType difficulty, std::span<const MapType> maps,
                    const std::string& place, Findings& findings)
{
    for (const MapType map : maps) {
        findings.Require(FindSchedule(schedules, difficulty, map), place,
                         "{} needs exactly one order on {}, since it is drawn anew whenever a game is continued",
                         EnumName(difficulty), EnumName(map));
    }
}

void CheckSeafaring(const Schedules& schedules, AIType difficulty, Findings& findings)
{
    for (const MapType map : WATER_MAPS) {
        const AITechnologyOrder* schedule = FindSchedule(schedules, difficulty, map);
        if (!schedule)
            continue;
        // LearntBefore() leaves out the step it is given, hence the 1 added: Sailing at step 12
        // still passes, at step 13 it does not.
        const Technologies early = LearntBefore(*schedule, LATEST_STEP_FOR_SAILING + 1);
        findings.Require(std::ranges::count(early, TechnologyType::Sailing, &TechnologyInfo::Type) > 0,
                         PlaceOf(*schedule), "on {} it must give Sailing by step {}", EnumName(map),
                         LATEST_STEP_FOR_SAILING);
    }
}

// The epoch must be an index into both StartInfos() and EpochStartTurns(), which CheckEpochs()
// makes sure of before it calls this.
void CheckStartUnits(const GlobalSOContainer& settings, size_t epoch, Findings& findings)
{
    const SessionSettingsContainer& session = *settings.CurrentSessionSettings;
    const StartInfo& start = session.StartInfos()[epoch];
    const auto require = [&](const Technologies& known, std::string_view who) {
        for (const UnitProgressionType line : start.Units) {
            findings.Require(OpensLine(known, line, *settings.UnitsProgression), PlaceOf(session),
                             "epoch {} starts with {}, which {} cannot hire by then", epoch, EnumName(line), who);
        }
    };

    // In epoch 0 the human knows nothing yet, so any starting line but MeeleAttack is reported. In
    // a later epoch the human is credited with the technologies listed for its start.
    require(epoch == 0 ? Technologies{} : start.Technologies, "the human");
    for (const AIType difficulty : DIFFICULTIES) {
        for (const MapType map : PLAYABLE_MAPS) {
            // Computer players are judged by their own schedule and not by the epoch's list. For
            // an epoch that starts at turn 30, what they learn up to step 29 counts.
            if (const auto* schedule = FindSchedule(settings.AITechnologyOrderContainer->Pressets, difficulty, map))
                require(LearntBefore(*schedule, session.EpochStartTurns()[epoch]), Assets::NameOf(schedule));
        }
    }
}

} // namespace

void CheckComputerPlayers(const GlobalSOContainer& settings, Findings& findings)
{
    const AITypesContainer& types = *settings.AITypes;
    for (const AIType type : EnumValues<AIType>()) {
        const AITypeSettings* entry = types.AITypes.Find(type);
        // None needs no entry. For the others a missing entry is reported, and so is one filed
        // under Hard whose own AIType says Mid. The test for null comes before the entry is read.
        findings.Require(type == AIType::None || (entry && entry->AIType == type), PlaceOf(types),
                         "AITypes needs an entry {0} whose AIType is {0}", EnumName(type));
    }
    findings.Require(types.AITypesBarbarians.ContainsKey(AIType::Light), PlaceOf(types),
                     "AITypesBarbarians needs the entry Light");

    const AITechnologyOrderContainer& orders = *settings.AITechnologyOrderContainer;
    const std::string civilisations = PlaceOf(orders) + ": Pressets";
    for (const AIType difficulty : DIFFICULTIES) {
        CheckSchedules(orders.Pressets, difficulty, PLAYABLE_MAPS, civilisations, findings);
        CheckSeafaring(orders.Pressets, difficulty, findings);
    }
    CheckSchedules(orders.Pressets, AIType::Passive, TUTORIAL_MAP, civilisations, findings);

    const std::string barbarians = PlaceOf(orders) + ": PressetsBarbarians";
    // The barbarians are held to the same rules, but under Light alone, the entry that
    // AITypesBarbarians has to have.
    CheckSchedules(orders.PressetsBarbarians, AIType::Light, PLAYABLE_MAPS, barbarians, findings);
    CheckSchedules(orders.PressetsBarbarians, AIType::Light, TUTORIAL_MAP, barbarians, findings);
    CheckSeafaring(orders.PressetsBarbarians, AIType::Light, findings);

    const PlayersSettings& players = *settings.PlayersSettings;
    // One seat is the human's: with six seats, five names would be needed.
    constexpr int MOST_RIVALS = SessionSettingsContainer::MAX_PLAYERS - 1;
    findings.Require(std::ssize(players.Names) >= MOST_RIVALS, PlaceOf(players), "it needs at least {} names",
                     MOST_RIVALS);
    findings.Require(!Contains(players.Names, std::string(Player::NEUTRAL_NAME)), PlaceOf(players),
                     "a leader named {} would play as the barbarians", Player::NEUTRAL_NAME);
}

void CheckEpochs(const GlobalSOContainer& settings, Findings& findings)
{
    const SessionSettingsContainer& session = *settings.CurrentSessionSettings;
    const std::vector<int>& startTurns = session.EpochStartTurns();
    // Stops here, since front() needs an entry and CheckStartUnits() uses the epoch as an index
    // into both lists.
    if (startTurns.empty() || startTurns.size() != session.StartInfos().size()) {
        findings.Add(PlaceOf(session), "_epochStartTurns and _startInfos need one entry for each epoch");
        return;
    }
    // Start turns of 0 and 30 pass, while 10 and 30, or 0, 30 and 20, are reported.
    findings.Require(startTurns.front() == 0 && std::ranges::is_sorted(startTurns), PlaceOf(session),
                     "_epochStartTurns must rise from 0");
    for (size_t epoch = 0; epoch < startTurns.size(); ++epoch)
        CheckStartUnits(settings, epoch, findings);
}
