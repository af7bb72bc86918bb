/*
 * Loads maps from drawings, from shipped data and from broken text, and checks the result against
 * its source. Some tests start a whole game, others run the loading routine directly on the
 * running one and step it frame by frame. Saved data is rebuilt from the hexes in the scene, which
 * shows whether loading and saving mirror each other. The last two tests cover the sea and the fog
 * around a map, measured by the places and sizes of the drawn models.
 */
#include "engine/assets/Assets.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Model.h"
#include "engine/input/Input.h"
#include "engine/models/ModelAsset.h"
#include "engine/models/ModelLibrary.h"
#include "map-compiler/MapCompiler.h"
#include "support/TestGame.h"
#include "world/camera/CameraContolller.h"
#include "world/hexes/HexCreator.h"
#include "world/hexes/HexNeighbor.h"
#include "world/hexes/ModifiableHex.h"
#include "world/map/GraphManager.h"
#include "world/map/HexUnlocker.h"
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

struct Bounds {
    // Low starts at the largest and High at the lowest number, so the first vertex sets both. A
    // model without vertices keeps Low above High.
    Vec3 Low{std::numeric_limits<float>::max()};
    Vec3 High{std::numeric_limits<float>::lowest()};
};

/// Of the model at rest, in its own space.
Bounds BoundsOf(const std::string& model)
{
    Bounds bounds;
    for (const ModelPart& part : ModelLibrary::OfContent().Get(model).Parts) {
        // A part may have no shape; an empty list then stands in, and the part adds nothing.
        for (const MeshVertex& vertex : part.Shape ? part.Shape->Vertices : std::vector<MeshVertex>{}) {
            bounds.Low = glm::min(bounds.Low, vertex.Position);
            bounds.High = glm::max(bounds.High, vertex.Position);
        }
    }
    return bounds;
}

} // namespace

TEST_F(MapLoading, ALoadedMapIsSavedAsItWasDrawn)
{
    Start(ISLE);
    MapData drawn = CompileMap(ISLE).Map;
    // A game started without fog has all its hexes unlocked, so the drawing has to be brought to
    // the same state before the two are compared.
    for (auto& [id, hex] : drawn.HexesPairs)
        hex.IsUnlocked = true;

    // Neither a jump nor a raised hex may be saved.
    Hex("home").ModifiableHex().HexBounce().Rise();
    Hex("camp").ModifiableHex().HexBounce().BounceUp();
    Step(10);
    // Makes sure that a hex really is off its resting height at the moment of saving, or the
    // comparison below would prove nothing.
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
            // The neighbours are compared as lists, so their order has to match that of the node's
            // connections, not just their number.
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
    // The count has to be read here, as the record is moved into the routine on the next line.
    const int hexes = record.HexesPairs.Count();
    Loader().StartRoutine(Loader().LoadHexesAsync(std::move(record)));

    std::vector<float> progress{Loader().LoadingProgress()};
    // The limit ends the loop should the progress never reach 1.
    while (progress.back() != 1 && progress.size() < 1000) {
        Step();
        progress.push_back(Loader().LoadingProgress());
    }
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    // The count fits two pieces of work a hex and twenty a frame, the first twenty before any
    // step: 100 hexes make 200 pieces and 199 / 20 = 9 steps. The - 1 avoids a further step when
    // the last frame is exactly full.
    EXPECT_EQ(std::ssize(progress) - 1, (2 * hexes - 1) / 20);
}

TEST_F(MapLoading, ALoadThatFailsIsLoggedAndReported)
{
    MapData repeated = CompileMap("m m").Map;
    // Adds a second entry under an id that is already there, so the text carries the key twice and
    // the loader has to notice it.
    repeated.HexesPairs.FastAdd("0-0", {});
    MapData crowded = CompileMap("m m m m m m m m").Map;
    // Drawn together to a tenth of their distance, the eight hexes all come within reach of each
    // other. That gives a hex seven neighbours for its six sides.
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
    // A single map is left for this type, so the new game has to load the one whose text is
    // provided below.
    Settings().MapsContainer->Maps[MapType::Bay].Maps.resize(1);
    Choices().SetMapType(MapType::Bay);
    for (const auto& c : cases) {
        Resources::Provide("maps/Bay1.json", c.Text);
        EXPECT_THAT([this] { StartNewGame(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(c.Reason)));
        EXPECT_TRUE(Screens->HasLoadFailed);
    }

    // A failed start must not leave a save behind that could be continued.
    EXPECT_FALSE(Continue()) << "there is no save";
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
}

TEST_F(MapLoading, AMapIsCutToTheRectangleBelowItsMarker)
{
    Start("m@:home m m m@:rival");
    Loader().StartRoutine(Loader().LoadHexesAsync(CompileMap("m m m m\nm m m m\nm m m -\nm m m m").Map));
    Step(5);
    // The marker is the hex 1-0. Odd rows are shifted by half a hex, so 1-1 stands at 1.5.
    Loader().Create(Hex("1-0").Position());
    Step(5);

    MapData cut;
    cut.SetHexes();
    // The cut runs from 1-0 to 2-2, beside the gap in the third row. In the middle row 1-1 at 1.5
    // lies inside, while 2-1 at 2.5 lies outside, which is why that row keeps one hex.
    EXPECT_THAT(cut.HexesPairs.Keys(), ElementsAre("1-0", "2-0", "1-1", "1-2", "2-2"));
}

TEST_F(MapLoading, TheOpenSeaLiesBelowTheWaterOfTheHexesAndReachesPastTheWidestViewOfEveryMap)
{
    Start(ISLE);
    const auto isSea = [](const Model* model) { return model->Object().Name() == "Open sea"; };
    const auto sea = std::ranges::find_if(Model::Active(), isSea);
    ASSERT_NE(sea, Model::Active().end());
    const Vec3 at = (*sea)->Object().Position();
    const Bounds water = BoundsOf((*sea)->Name().Name);
    // The surface is the highest vertex of the model, moved to where the model stands. It has to
    // stay under the surface of each kind of water hex, or it would cover them.
    const float level = at.y + water.High.y;

    for (const std::string hex : {"terrain/Shallow", "terrain/Sea", "terrain/Ocean"})
        EXPECT_LT(level, HEX_RESTING_HEIGHT + BoundsOf(hex).High.y) << "the open sea floods " << hex;

    // Where the corners of a wide window meet the sea, seen from the point looked at, at the widest zoom.
    CameraContolller& rig = Get<CameraContolller>();
    Input::Get().ScreenSize = {2400, 1000};
    // The rig cuts the huge value to its own limit, which the check of FovPercent() below
    // confirms.
    rig.DoFieldOfView(std::numeric_limits<float>::max(), false);
    Wait(2);
    ASSERT_EQ(rig.FovPercent(), 1);
    std::vector<Vec3> corners;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{2400, 0}, Vec2{0, 1000}, Vec2{2400, 1000}}) {
        const Ray ray = rig.Camera().ScreenToRay(corner);
        const Vec3 onSea = ray.Origin + ray.Direction * ((level - ray.Origin.y) / ray.Direction.y);
        // Stored as offsets from the point looked at, the corners can be moved to any map without
        // loading it into the scene.
        corners.push_back(onSea - rig.ClampPosition());
    }

    std::vector<Map> maps{Settings().MapsContainer->TutorialMap};
    for (const auto& [type, preset] : Settings().MapsContainer->Maps)
        maps.insert(maps.end(), preset.Maps.begin(), preset.Maps.end());
    for (const Map& map : maps) {
        const CameraAreaData area = MapCreator::LoadMapData(map.Self).CameraAreaData;
        // Two opposite corners of the area are enough: they hold the smallest and largest x and z,
        // and the points between them show nothing farther out.
        for (const Vec3 looked : {Vec3{area.XMin, 0, area.ZMin}, Vec3{area.XMax, 0, area.ZMax}}) {
            for (const Vec3 corner : corners) {
                const Vec3 seen = looked + corner;
                EXPECT_TRUE(seen.x > at.x + water.Low.x && seen.x < at.x + water.High.x &&
                            seen.z > at.z + water.Low.z && seen.z < at.z + water.High.z)
                    << map.Self.File() << " shows past the sea at " << seen.x << ", " << seen.z;
            }
        }
    }
}

TEST_F(MapLoading, TheFogOfTheEdgeReachesOutOverTheRipplingSeaAndLiftsWithIt)
{
    Start("m@:home m m m m m m@:rival m m m m m m:east", {.HasFog = true});
    Wait(1);
    const auto shown = [](const std::string& model, Vec3 place, float within) {
        return std::ranges::any_of(Model::Active(), [&](const Model* shown) {
            const Vec3 at = shown->Object().Position();
            // The height is left out of the distance. A model shrunk to nothing counts as gone,
            // even while it is still active.
            return shown->Name().Name == model && glm::distance(Vec2(at.x, at.z), Vec2(place.x, place.z)) < within &&
                   shown->Object().LocalScale().x > 0;
        });
    };
    // A model of ripples covers a hex's place and the six around it.
    const auto ripples = [&](Vec3 place) { return shown("terrain/OpenSeaRipples", place, HEX_SPACING * 1.01F); };
    const auto clouded = [&](Vec3 place) { return shown("terrain/Fog", place, 0.01F); };

    const Vec3 east = Hex("east").Position();
    const Vec3 beyondEast = east + Vec3{HEX_SPACING, 0, 0};
    const Vec3 fartherEast = east + Vec3{2 * HEX_SPACING, 0, 0};
    // Half a spacing across and one row down is the place of a neighbour in the next row, where
    // this map of a single row has only sea.
    const Vec3 besideEast = east + Vec3{HEX_SPACING / 2, 0, HEX_ROW_SPACING};
    const Vec3 beyondHome = Hex("home").Position() - Vec3{HEX_SPACING, 0, 0};
    ASSERT_FALSE(Hex("east").HexNeighbor().IsUnlocked());
    ASSERT_TRUE(Hex("home").HexNeighbor().IsUnlocked());

    for (const Vec3 sea : {beyondEast, fartherEast, besideEast, beyondHome})
        EXPECT_TRUE(ripples(sea)) << "no ripple at " << sea.x << ", " << sea.z;

    for (const Vec3 fogged : {beyondEast, fartherEast, besideEast})
        EXPECT_TRUE(clouded(fogged)) << "no fog at " << fogged.x << ", " << fogged.z;
    EXPECT_FALSE(clouded(beyondHome)) << "the sea by a known hex is clear";

    // A range of 0 opens just the hex itself. The fog over the sea around it, even two spacings
    // out, has to go along with it.
    Get<HexUnlocker>().UnlockRange(Hex("east"), 0);
    Wait(1);
    for (const Vec3 cleared : {beyondEast, fartherEast, besideEast})
        EXPECT_FALSE(clouded(cleared)) << "fog left at " << cleared.x << ", " << cleared.z;
}
