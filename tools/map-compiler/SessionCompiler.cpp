/*
 * Builds a session from a compiled map and a plan. The map's data is the base, each planned
 * civilisation is founded on the city that carries its mark, and the cities left over go to the
 * neutral player. The order matters, as the neutral player's share is worked out from the capitals
 * already in the session.
 */
#include "map-compiler/SessionCompiler.h"

namespace {

/// A capital that owns the ring around it.
SerializableCity CapitalOf(const PlannedCivilization& planned, const CompiledMap& map)
{
    const std::string* id = map.Marks.Find(planned.CapitalMark);
    const auto& hexes = map.Map.HexesPairs;
    // The null check has to come first, as an unknown mark has no ID to look up. A mark on a hex
    // without a city fails in the same way.
    if (!id || !hexes[*id].IsCity)
        throw MapError(fmt::format("no city carries the mark '{}'", planned.CapitalMark));

    SerializableCity capital{.Territory = {*id}, .HexID = *id, .Name = planned.CapitalName};
    // The graph knows hexes by index and the map by ID. Both have the same order, so the place of
    // the ID among the entries is also its node, and KeyAt turns each neighbour back into an ID.
    const auto index = std::ranges::find(hexes, *id, [](const auto& entry) { return entry.first; }) - hexes.begin();
    for (const int neighbour : map.Graph.Nodes[index].Connections)
        capital.Territory.push_back(hexes.KeyAt(neighbour));
    return capital;
}

SerializableCivilization Found(const PlannedCivilization& planned, const CompiledMap& map, bool isHuman)
{
    // The same capital is stored twice, as the only city and as the Capital that NeutralOf looks
    // at.
    const SerializableCity capital = CapitalOf(planned, map);
    return {
        .Name = planned.Name,
        .AIType = planned.AIType,
        .CultureType = planned.CultureType,
        .Cities = {capital},
        .UnlockedTechnologies = planned.Technologies,
        .GoldCount = planned.Gold,
        .IsPlayer = isHuman,
        .Capital = capital,
        .CitiesNamesCount = 1,
        .IsUnlockedForPlayer = isHuman,
    };
}

SerializableCivilization NeutralOf(const SessionData& session)
{
    SerializableCivilization neutral{.Name = "NEUTRAL", .AIType = AIType::Light, .CultureType = FractionType::NEUTRAL};
    for (const auto& [id, hex] : session.HexesPairs) {
        // Only capitals have to be compared, since a civilisation starts with no other city.
        const bool isTaken = std::ranges::any_of(session.AliveCivilizations,
                                                 [&](const auto& owner) { return owner.Capital.HexID == id; });
        if (hex.IsCity && !isTaken)
            neutral.Cities.push_back({.HexID = id, .IsBarbarians = hex.IsBarbarian});
    }
    return neutral;
}

/// Nobody has met, and the barbarians are at war with all.
SerializableDiplomacy FirstRelations(const std::vector<PlannedCivilization>& civilizations)
{
    SerializableDiplomacy diplomacy;
    // Each pair is entered once, whichever of the two comes first in the plan. Three civilisations
    // give three neutral pairs and then three wars with the barbarians, six records in all.
    for (auto one = civilizations.begin(); one != civilizations.end(); ++one) {
        for (auto other = one + 1; other != civilizations.end(); ++other)
            diplomacy.DiplomacyObjects.push_back({one->CultureType, other->CultureType, DiplomacyStatus::Neutral});
    }
    for (const PlannedCivilization& civilization : civilizations)
        diplomacy.DiplomacyObjects.push_back({FractionType::NEUTRAL, civilization.CultureType, DiplomacyStatus::War});
    return diplomacy;
}

} // namespace

SessionData CompileSession(const CompiledMap& map, const SessionPlan& plan)
{
    SessionData session{map.Map};
    session.GameMode = plan.GameMode;
    session.MapType = plan.MapType;
    // The list is still empty when the first one is founded, which makes the first in the plan the
    // human.
    for (const PlannedCivilization& planned : plan.Civilizations)
        session.AliveCivilizations.push_back(Found(planned, map, session.AliveCivilizations.empty()));
    session.Neutral = NeutralOf(session);
    session.Diplomacy = FirstRelations(plan.Civilizations);
    return session;
}
