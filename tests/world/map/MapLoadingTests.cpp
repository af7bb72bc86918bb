#include "engine/assets/Assets.h"
#include "map-compiler/MapCompiler.h"
#include "support/TestGame.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/GraphManager.h"
#include "world/map/MapCreator.h"
#include "world/visuals/HexBounce.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* ISLE = R"(
    m@:home mo+Mine mt  m?  m!:camp m   m   m@:rival
      m     M       ~   .f  .^:dock m#  m   m)";

class MapLoading : public TestGame {
protected:
    static MapCreator& Loader() { return Get<MapCreator>(); }
};

} // namespace

TEST_F(MapLoading, ALoadedMapIsSavedAsItWasDrawn)
{
    Start(ISLE);
    MapData drawn = CompileMap(ISLE).Map;
    for (auto& [id, hex] : drawn.HexesPairs)
        hex.IsUnlocked = true;

    // Neither a jump nor a raised hex may be saved.
    Hex("home").ModifiableHex().HexBounce().Rise();
    Hex("camp").ModifiableHex().HexBounce().BounceUp();
    Step(10);
    ASSERT_GT(Hex("camp").Position().y, HEX_RESTING_HEIGHT);

    MapData saved;
    saved.SetMapData();
    EXPECT_EQ(ToJson(saved), ToJson(drawn));
    EXPECT_EQ(City("camp").BarbariansDock(), &Hex("dock"));
}

TEST_F(MapLoading, EveryShippedHexHasTheNeighboursOfItsNode)
{
    for (const auto& [type, preset] : Settings().MapsContainer->Maps) {
        Choices().SetMapType(type);
        StartNewGame();
        ASSERT_EQ(MapCreator::CurrentMap(), type);

        for (const HexNeighbor* hex : Loader().Hexes()) {
            std::vector<HexNeighbor*> connected;
            for (const GraphNode* node : hex->HexDestination().Node()->Connections)
                connected.push_back(&Get<GraphManager>().GetHex(node)->HexNeighbor());
            ASSERT_EQ(hex->Neighbors(), connected);
        }
    }
}

TEST_F(MapLoading, TheWorkIsSpreadOverFramesAndProgressOnlyRises)
{
    Start(ISLE);
    MapData record = MapCreator::LoadMapData("Pangea1");
    const int hexes = record.HexesPairs.Count();
    Loader().StartRoutine(Loader().LoadHexesAsync(std::move(record)));

    std::vector<float> progress{Loader().LoadingProgress()};
    while (progress.back() != 1 && progress.size() < 1000) {
        Step();
        progress.push_back(Loader().LoadingProgress());
    }
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(std::ssize(progress) - 1, (2 * hexes - 1) / 20);
}

TEST_F(MapLoading, ALoadThatFailsIsLoggedAndReported)
{
    MapData repeated = CompileMap("m m").Map;
    repeated.HexesPairs.FastAdd("0-0", {});
    MapData crowded = CompileMap("m m m m m m m m").Map;
    for (auto& [id, hex] : crowded.HexesPairs)
        hex.Position.x /= 10;

    const struct {
        std::string Text;
        const char* Reason;
    } cases[] = {
        {"{", "maps/Bay1.json"},
        {ToJson(repeated), "the key is repeated"},
        {ToJson(crowded), "more neighbours than sides"},
    };
    Settings().MapsContainer->Maps[MapType::Bay].Maps.resize(1);
    Choices().SetMapType(MapType::Bay);
    for (const auto& c : cases) {
        Resources::Provide("maps/Bay1.json", c.Text);
        EXPECT_THAT([this] { StartNewGame(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(c.Reason)));
        EXPECT_TRUE(Screens->HasLoadFailed);
    }

    EXPECT_FALSE(Continue()) << "there is no save";
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(MapLoading, AMapIsCutToTheRectangleBelowItsMarker)
{
    Start("m@:home m m m@:rival");
    Loader().StartRoutine(Loader().LoadHexesAsync(CompileMap("m m m m\nm m m m\nm m m -\nm m m m").Map));
    Step(5);
    Loader().Create(Hex("1-0").Position());
    Step(5);

    MapData cut;
    cut.SetHexes();
    EXPECT_THAT(cut.HexesPairs.Keys(), ElementsAre("1-0", "2-0", "1-1", "1-2", "2-2"));
}
