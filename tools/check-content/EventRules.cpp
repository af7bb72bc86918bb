/*
 * Checks that the events stand in lists where they can be played, and that AllEvents agrees with
 * those lists. CheckEvents tests both lists of each preset and the ruins' events, and gathers them
 * all in one list on the way. It then compares that list with AllEvents in both directions. The
 * rules for single events run over AllEvents, so an event missing there is reported as missing but
 * not examined further.
 */
#include "check-content/Rules.h"

#include "app/GlobalSOContainer.h"
#include "framework/utilities/ListSupport.h"
#include "session/events/EventsSettings.h"
#include "session/events/NegativeEvents.h"
#include "session/events/PositiveEvents.h"

namespace {

constexpr size_t FEWEST_PRESETS = 3;

// True when the event is of one of the kinds or derives from it. The fold stops at the first cast
// that succeeds.
template <class... Kind>
bool IsOneOf(const GameEvent* event)
{
    return (dynamic_cast<const Kind*>(event) || ...);
}

// Kind is the base class that the whole list must share. The two tests on a ticket are
// independent, so a MapOpen in the wrong list gives two findings.
template <class Kind>
void CheckTickets(const std::vector<GameEvent*>& tickets, const EventsPresset& preset, Findings& findings)
{
    findings.Require(!tickets.empty(), PlaceOf(preset), "it needs both good and bad events");
    for (const GameEvent* event : tickets) {
        findings.Require(IsOneOf<Kind>(event), PlaceOf(preset), "{} is in the wrong list", PlaceOf(*event));
        findings.Require(!IsOneOf<MapOpen>(event), PlaceOf(preset), "{} needs ruins", PlaceOf(*event));
    }
}

/// Every civilisation has this line from the start, so that there is always a unit to raise.
void CheckLines(const std::vector<UnitProgressionType>& lines, const GameEvent& event, Findings& findings)
{
    findings.Require(Contains(lines, UnitProgressionType::MeeleAttack), PlaceOf(event),
                     "Progressions needs MeeleAttack");
}

// The tests are separate and not an else chain, so an event that fits several of these classes is
// held to the rules of each.
void CheckEvent(const GameEvent& event, Findings& findings)
{
    if (const auto* person = dynamic_cast<const GreatPersonEvent*>(&event))
        findings.Require(!person->Names.empty(), PlaceOf(event), "it needs names");
    if (const auto* scientist = dynamic_cast<const GreatScientistEvent*>(&event)) {
        findings.Require(!scientist->_names.empty(), PlaceOf(event), "it needs names");
        findings.Require(std::ranges::all_of(scientist->_miracles, &HexUpgrade::IsMiracle), PlaceOf(event),
                         "it can only build wonders");
    }
    if (const auto* commander = dynamic_cast<const GreatCommanderEvent*>(&event))
        CheckLines(commander->Progressions, event, findings);
    if (const auto* raid = dynamic_cast<const BarbariansEvent*>(&event))
        CheckLines(raid->Progressions, event, findings);
}

} // namespace

void CheckEvents(const GlobalSOContainer& settings, Findings& findings)
{
    const EventsSettings& events = *settings.EventsSettings;
    const std::string place = PlaceOf(events);
    findings.Require(events._pressets.size() >= FEWEST_PRESETS, place, "it needs at least {} presets", FEWEST_PRESETS);
    findings.Require(!events.RuinsEvents.empty(), place, "ruins need events");

    // A copy, so that adding the presets' events leaves the settings as they are. An event held by
    // several presets comes in more than once, which does not matter, as the list is only asked
    // whether it contains an event.
    std::vector<GameEvent*> inPlay = events.RuinsEvents;
    for (const EventsPresset* preset : events._pressets) {
        CheckTickets<PositiveGameEvent>(preset->PositiveEvents, *preset, findings);
        CheckTickets<NegativeGameEvent>(preset->NegativeEvents, *preset, findings);
        inPlay.insert(inPlay.end(), preset->PositiveEvents.begin(), preset->PositiveEvents.end());
        inPlay.insert(inPlay.end(), preset->NegativeEvents.begin(), preset->NegativeEvents.end());
    }
    for (const GameEvent* event : events.RuinsEvents) {
        findings.Require(IsOneOf<MapOpen, ResourceGift, FreeTechnologyEvent, FreeUnitEvent, GoldenAgeEvent>(event),
                         place, "ruins show their event untested, and {} may be impossible", PlaceOf(*event));
    }
    // Each loop finds what the other cannot. With A and B in play and B and C in AllEvents, this
    // one reports A and the next one reports C.
    for (const GameEvent* event : inPlay)
        findings.Require(Contains(events.AllEvents, event), place, "AllEvents lacks {}", PlaceOf(*event));
    for (const GameEvent* event : events.AllEvents) {
        findings.Require(Contains(inPlay, event), PlaceOf(*event), "no preset and no ruins hold it");
        CheckEvent(*event, findings);
    }
}
