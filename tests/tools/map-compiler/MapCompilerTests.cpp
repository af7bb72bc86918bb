/*
 * Tests the compiler from a text drawing to a map record and a graph. One drawing is checked in
 * detail, and a table of faulty ones must each throw a MapError with the expected text. Hexes are
 * named column-row, both counted from 0.
 */
#include "map-compiler/MapCompiler.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(MapCompiler, ADrawingBecomesHexesAndTheirGraph)
{
    const CompiledMap compiled = CompileMap(R"(
        // Comments and blank lines are no rows.

        -   st  m!
          mo+Mine:mine  p@  .^
        ~   M   d?)");
    const auto& hexes = compiled.Map.HexesPairs;

    // The comment and the blank lines take no row number. The dash makes no hex but still takes a
    // column, so the first hex is 1-0.
    EXPECT_THAT(hexes.Keys(), ElementsAre("1-0", "2-0", "0-1", "1-1", "2-1", "0-2", "1-2", "2-2"));
    EXPECT_EQ(hexes["1-0"].ResourceType, ResourceType::ForestSnow);
    EXPECT_EQ(hexes["2-0"].BarbariansDock, "2-1");
    EXPECT_EQ(hexes[compiled.Marks["mine"]].BuildingType, InteractionActionType::Mine);
    EXPECT_TRUE(hexes["1-1"].IsCapital);
    // Nodes follow the order of the keys above, so node 3 is 1-1. Its neighbours 1-0, 2-0, 1-2 and
    // 2-2 show that odd rows are shifted to the right.
    EXPECT_THAT(compiled.Graph.Nodes[3].Connections, ElementsAre(0, 1, 2, 4, 6, 7));
    EXPECT_THAT(compiled.Graph.Nodes[5].Connections, ElementsAre(2, 6));
    EXPECT_EQ(compiled.Graph.Nodes[6].Tag, MOUNTAIN_TAG);
    EXPECT_FLOAT_EQ(compiled.Map.CameraAreaData.XMax, hexes["2-1"].Position.x);
    EXPECT_FLOAT_EQ(compiled.Map.CameraAreaData.ZMin, hexes["1-0"].Position.z);
}

TEST(MapCompiler, AMistakeIsReportedWithItsPlace)
{
    const struct {
        const char* Drawing;
        const char* Message;
    } cases[] = {
        {"m m\n\nm x", "Isle.txt:3: hex 1-1: 'x' is no terrain"},
        {"mz", "'z' is no feature"},
        {"mtt", "at most one feature"},
        {"m+Castle", "'Castle' is no building"},
        {"m:a m:a", "hex 1-0: the mark 'a' is used twice"},
        {"m# .^", "a dock needs a camp"},
        {".^ m! .^", "already has a dock"},
        {"// nothing", "no hexes"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { CompileMap(c.Drawing, "Isle.txt"); }, ThrowsMessage<MapError>(HasSubstr(c.Message)));
}
