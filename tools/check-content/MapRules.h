#pragma once

#include "check-content/Findings.h"
#include "engine/navigation/NavigationGraph.h"
#include "world/map/MapData.h"

#include <string>
#include <vector>

struct Map;

/// A compiled map, with the questions that its rules ask of it. Hexes are named by their index in the record.
class CheckedMap {
public:
    /// `file` is the drawing, which is where a breach is mended.
    CheckedMap(MapData record, GraphData graph, std::string file);

    const MapData& Record() const { return _record; }
    const GraphData& Graph() const { return _graphData; }
    const std::string& File() const { return _file; }

    int Count() const { return _record.HexesPairs.Count(); }
    const HexData& Hex(int index) const { return _record.HexesPairs.ValueAt(index); }
    /// Throws for an unknown ID.
    int IndexOf(const std::string& id) const;
    std::string Place(int index) const { return fmt::format("{}: hex {}", _file, Hex(index).ID); }
    std::vector<int> Cities() const;

    /// The steps from one hex to each of the others over the given terrain; NO_WAY where there is none.
    std::vector<int> StepsFrom(int index, TagMask terrain) const;

    static constexpr int NO_WAY = std::numeric_limits<int>::max();
    static constexpr TagMask LAND = 1U << LAND_TAG;
    static constexpr TagMask ANY_TERRAIN = ~TagMask{0};

private:
    MapData _record;
    GraphData _graphData;
    NavigationGraph _graph;
    std::string _file;
};

CheckedMap OpenForCheck(const Map& map);

/// The rules that every map keeps, the tutorial's too.
void CheckLayout(const CheckedMap& map, Findings& findings);
/// The further rules of a map that new games are dealt on.
void CheckForNewGames(const CheckedMap& map, Findings& findings);
