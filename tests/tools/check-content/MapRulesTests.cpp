/*
 * Tests the map checks on small drawings compiled on the spot. BreachesOf runs both the layout
 * check and the one for new games, so a case may break a rule of either. The last test replaces a
 * settings file and runs the whole content check.
 */
#include "check-content/MapRules.h"
#include "check-content/Rules.h"
#include "engine/assets/Resources.h"
#include "map-compiler/MapCompiler.h"
#include "support/EngineTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> BreachesOf(const CompiledMap& compiled)
{
    // The name given here is the one that opens the messages, as in the first case below.
    const CheckedMap map(compiled.Map, compiled.Graph, "Isle.txt");
    Findings findings;
    CheckLayout(map, findings);
    CheckForNewGames(map, findings);
    return findings.Lines();
}

using Content = EngineTest;

} // namespace

TEST(MapRules, ABadDrawingIsNamedWithItsPlace)
{
    std::string longRoad = "m@ ";
    // With the capital in front and the city behind, the 49 hexes make a row of 51, so the road is
    // 50 steps long.
    for (int i = 0; i < 49; ++i)
        longRoad += "m ";

    const struct {
        std::string Drawing;
        // In the first case the cities are at 0-0 and 3-0, three hexes apart where at least four
        // are needed.
        const char* Breach;
    } cases[] = {
        {"m@ m m m#", "Isle.txt: hex 0-0: the city at 3-0 is closer than 4 hexes"},
        {". m@ .", "hex 1-0: a city needs land"},
        {"m@ m M m m#", "hex 4-0: it cannot be reached from the capital at 0-0"},
        {"m m! ~^", "hex 1-0: only a camp has a dock, and only in the shallows"},
        {"m M?", "hex 1-0: ruins need"},
        {"m+Pyramids", "no wonder"},
        {longRoad + "m#", "takes 50 steps"},
        {"m@ m", "1 capital sites"},
    };
    for (const auto& c : cases)
        EXPECT_THAT(BreachesOf(CompileMap(c.Drawing)), Contains(HasSubstr(c.Breach)));
}

TEST(MapRules, ARecordMustAgreeWithItsGraph)
{
    CompiledMap map = CompileMap("m m m");
    // Node 1 is the middle hex, 1-0. It loses one of its two neighbours while the map record still
    // has all three hexes.
    map.Graph.Nodes[1].Connections.pop_back();
    // The entry keeps its key 0-0, so key and ID no longer agree.
    map.Map.HexesPairs["0-0"].ID = "elsewhere";
    map.Map.HexesPairs["2-0"].Position.y = 0.45F;

    const std::vector<std::string> breaches = BreachesOf(map);
    EXPECT_THAT(breaches, Contains(HasSubstr("hex 1-0: its graph node")));
    EXPECT_THAT(breaches, Contains(HasSubstr("differs from its key")));
    EXPECT_THAT(breaches, Contains(HasSubstr("hex 2-0: it is not at the resting height")));
}

TEST_F(Content, ANameThatLeadsNowhereIsFound)
{
    Resources::Provide("settings/scene/HexFog.json", R"({"Model": "terrain/Mist", "Column": "Body"})");
    EXPECT_THAT(CheckContent().Lines(),
                Contains("settings/scene/HexFog.json: Model: there is no file models/terrain/Mist.json"));
}
