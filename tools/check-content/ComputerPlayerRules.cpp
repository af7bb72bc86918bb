#include "check-content/Rules.h"

#include "app/GlobalSOContainer.h"
#include "civilisations/ai/AISettings.h"
#include "civilisations/ai/AITechnologyOrder.h"
#include "civilisations/fraction/Player.h"
#include "framework/utilities/ListSupport.h"
#include "session/setup/PlayersSettings.h"

namespace {

/// One for each computer civilisation of the largest game.
constexpr size_t FEWEST_LEADERS = 5;

void CheckSchedule(const TechnologyOrderPresset* preset, AIType difficulty, MapType map, const std::string& place,
                   Findings& findings)
{
    const OrderContainer* container = preset ? preset->Pressets.Find(map) : nullptr;
    findings.Require(container && container->Orders.size() == 1, place,
                     "{} needs exactly one schedule on {}, since a continued game draws again", EnumName(difficulty),
                     EnumName(map));
}

} // namespace

void CheckComputerPlayers(const GlobalSOContainer& settings, Findings& findings)
{
    const AITechnologyOrderContainer& schedules = *settings.AITechnologyOrderContainer;
    const std::string place = PlaceOf(schedules);
    for (const MapType map : EnumValues<MapType>()) {
        if (map == MapType::None)
            continue;
        CheckSchedule(schedules.PressetsBarbarians.Find(AIType::Light), AIType::Light, map,
                      place + ": PressetsBarbarians", findings);
        const std::vector<AIType> rivals = map == MapType::Tutorial
                                               ? std::vector{AIType::Passive}
                                               : std::vector{AIType::Light, AIType::Mid, AIType::Hard};
        for (const AIType difficulty : rivals)
            CheckSchedule(schedules.Pressets.Find(difficulty), difficulty, map, place + ": Pressets", findings);
    }

    const AITypesContainer& types = *settings.AITypes;
    for (const AIType difficulty : {AIType::Light, AIType::Mid, AIType::Hard, AIType::Passive}) {
        const AITypeSettings* entry = types.AITypes.Find(difficulty);
        findings.Require(entry && entry->AIType == difficulty, PlaceOf(types), "it needs settings for {}",
                         EnumName(difficulty));
    }
    findings.Require(types.AITypesBarbarians.ContainsKey(AIType::Light), PlaceOf(types),
                     "the barbarians play at Light");

    const PlayersSettings& players = *settings.PlayersSettings;
    findings.Require(players.Names.size() >= FEWEST_LEADERS && !Contains(players.Names, Player::NEUTRAL_NAME),
                     PlaceOf(players), "it needs {} leader names, none of them {}", FEWEST_LEADERS,
                     Player::NEUTRAL_NAME);
}
