/*
 * Builds models from small JSON texts in a temporary folder and measures the resulting meshes,
 * colours, points and poses. A test writes the files it needs, then has the subject built by a new
 * library, which reads the palette, bases and contained models from the same folder. Geometry is
 * judged by enclosed volume, extent and normals rather than by lists of vertices. The last tests
 * feed in broken models and check that the error names the file and the place.
 */
#include "engine/core/Files.h"
#include "engine/models/ModelAsset.h"
#include "engine/models/ModelLibrary.h"
#include "engine/models/Placement.h"
#include "engine/records/JsonView.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A folder of model files of the test's own.
class Models : public testing::Test {
protected:
    // The palette comes first, since the paints named red and blue in the tests resolve through
    // it.
    Models() { Write("Palette", R"({"Paints": {"red": "#FF0000", "blue": "#0000FF"}})"); }

    void Write(const std::string& name, std::string_view json) { WriteFileAtomically(_path / (name + ".json"), json); }

    /// Builds the text as the model "Subject".
    const ModelAsset& Build(std::string_view json)
    {
        Write("Subject", json);
        // A new library each time forgets the models read before. It also destroys them, so a
        // model or mesh from an earlier call must not be used after this one.
        return _library.emplace(_path).Get("Subject");
    }

    const Mesh& BuildShape(std::string_view fields)
    {
        // Doubled braces are fmt's way of writing a single one. The paint is supplied here because
        // a shape without one is refused.
        const std::string shape = fmt::format(R"({{"Paint": "red", {}}})", fields);
        return *Build(R"({"Parts": [{"Name": "Body", "Shapes": [)" + shape + "]}]}").Parts[0].Shape;
    }

    // The order matters: the path is initialised from the folder, and on destruction the library
    // goes before the folder that holds its files.
    QTemporaryDir _folder;
    std::filesystem::path _path = _folder.path().toStdString();
    std::optional<ModelLibrary> _library;
};

std::array<MeshVertex, 3> TriangleOf(const Mesh& mesh, size_t index)
{
    const auto vertex = [&](size_t corner) { return mesh.Vertices[mesh.Indices[index * 3 + corner]]; };
    return {vertex(0), vertex(1), vertex(2)};
}

/// Measured from a point off every face, so that a missing or inverted triangle changes it.
float VolumeOf(const Mesh& mesh)
{
    const Vec3 apex{0.7F, -1.3F, 2.1F};
    float volume = 0;
    for (size_t i = 0; i < mesh.TriangleCount(); ++i) {
        const auto [a, b, c] = TriangleOf(mesh, i);
        // The signed volume of the tetrahedron between the triangle and the apex. Over a closed
        // mesh the parts outside the shape cancel, so the sum does not depend on where the apex
        // is.
        volume += glm::dot(a.Position - apex, glm::cross(b.Position - apex, c.Position - apex)) / 6;
    }
    return volume;
}

Vec4 ColorOf(const Mesh& mesh, size_t triangle)
{
    // The third corner speaks for the whole triangle, in colour here as in the normal checked
    // below.
    return TriangleOf(mesh, triangle)[2].Coat.Rgba;
}

} // namespace

MATCHER_P3(IsAt, x, y, z, "")
{
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, Vec3(x, y, z)) < 1e-3F;
}

TEST_F(Models, ShapesAreClosedFaceOutwardsAndFillTheirBox)
{
    // Shapes stand on their At point, so a unit box reaches from 0 to 1 in y. Round shapes are
    // measured as the polygons they are: a radius of 1 gives 2.598 for six sides and 2 for four.
    // The first lathe is thus a prism of 2 and a pyramid of 2 * 3 / 3 = 2, together 4; the second
    // is a ring of 8 - 2 = 6.
    const struct {
        const char* fields;
        // For the bevelled box, 0.75 is the straight part. Above it the section shrinks from 1 to
        // 0.25 over a height of 0.25, which holds 0.25 * (1 + 0.25 + 0.5) / 3.
        float volume;
        Vec3 least, most;
    } cases[] = {
        {R"("Kind": "Box", "Size": [1, 2, 3], "At": [1, 1, 0])", 6, {0.5, 1, -1.5}, {1.5, 3, 1.5}},
        {R"("Kind": "Box", "Top": [0, 0])", 1 / 3.0F, {-0.5, 0, -0.5}, {0.5, 1, 0.5}},
        {R"("Kind": "Box", "Top": [1, 0])", 0.5, {-0.5, 0, -0.5}, {0.5, 1, 0.5}},
        {R"("Kind": "Box", "Bevel": 0.25)", 0.75 + 0.25 * 1.75 / 3, {-0.5, 0, -0.5}, {0.5, 1, 0.5}},
        {R"("Kind": "Box", "Size": [1, 2, 3], "Turn": [90, 0, 90])", 6, {-2, -1.5, -0.5}, {0, 1.5, 0.5}},
        {R"("Kind": "Cylinder", "Sides": 6, "Size": [2, 1, 2])", 2.598, {-0.866, 0, -1}, {0.866, 1, 1}},
        {R"("Kind": "Sphere", "Sides": 4, "Size": [2, 2, 2])", 4 / 3.0F, {-1, -1, -1}, {1, 1, 1}},
        {R"("Kind": "Lathe", "Sides": 4, "Outline": [[1, 0], [1, 1], [0, 4]])", 4, {-1, 0, -1}, {1, 4, 1}},
        {R"("Kind": "Lathe", "Sides": 4, "Outline": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]])",
         6,
         {-2, 0, -2},
         {2, 1, 2}},
        // Clockwise, hollow on one side, with a corner on a straight edge.
        {R"("Kind": "Extrude", "Outline": [[0, 0], [0, 1], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]])",
         3,
         {0, 0, -0.5},
         {2, 2, 0.5}},
        {R"("Kind": "Box", "At": [1, 0, 0], "Row": {"Count": 2, "Step": [2, 0, 0]}, "Mirror": true)",
         4,
         {-3.5, 0, -0.5},
         {3.5, 1, 0.5}},
        {R"("Kind": "Box", "At": [0, 0, 2], "Ring": 4)", 4, {-2.5, 0, -2.5}, {2.5, 1, 2.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        const Mesh& mesh = BuildShape(c.fields);
        EXPECT_NEAR(VolumeOf(mesh), c.volume, 1e-3);

        // Starting values beyond the reach of every case, so the first triangle replaces them.
        Vec3 least{100};
        Vec3 most{-100};
        for (size_t i = 0; i < mesh.TriangleCount(); ++i) {
            const auto [a, b, last] = TriangleOf(mesh, i);
            const Vec3 normal = glm::normalize(glm::cross(b.Position - a.Position, last.Position - a.Position));
            // The stored normal must agree with the one that follows from the winding. Together
            // with the positive volume this shows that the faces look outwards.
            EXPECT_GT(glm::dot(last.Normal, normal), 0.999F);
            least = glm::min(glm::min(least, a.Position), glm::min(b.Position, last.Position));
            most = glm::max(glm::max(most, a.Position), glm::max(b.Position, last.Position));
        }
        EXPECT_THAT(least, IsAt(c.least.x, c.least.y, c.least.z));
        EXPECT_THAT(most, IsAt(c.most.x, c.most.y, c.most.z));
    }
}

TEST_F(Models, ARoughShapeOpensNoCracks)
{
    const Mesh& mesh = BuildShape(R"("Kind": "Box", "Rough": 0.1)");
    // Positions are compared exactly. Faces have their own vertices, so a corner that was moved
    // differently for each face would add entries beyond the 8.
    std::set<std::array<float, 3>> corners;
    for (const MeshVertex& vertex : mesh.Vertices) {
        corners.insert({vertex.Position.x, vertex.Position.y, vertex.Position.z});
        // Taking absolute values about the box's middle folds all eight corners onto (0.5, 0.5,
        // 0.5), so the distance left is how far the corner was moved. The limit leaves a little
        // room for rounding.
        const float moved = glm::distance(glm::abs(vertex.Position - Vec3(0, 0.5, 0)), Vec3(0.5));
        EXPECT_THAT(moved, testing::AllOf(testing::Gt(0), testing::Le(0.1001F)));
    }
    EXPECT_EQ(corners.size(), 8U);
}

TEST_F(Models, AnHeirExtendsAndRepaintsItsBase)
{
    // The sleeve is painted by way of the cloth. The heir changes the cloth alone, so the base's
    // box turns blue only if names are resolved after the two models are merged.
    Write("Rig", R"({"Shadow": 0.5, "Paints": {"cloth": "red", "sleeve": "cloth"},
        "Points": {"Hand": [1, 0, 0], "Head": [0, 2, 0]}, "Clips": {"Idle": {"Length": 1}, "Joy": {"Length": 1}},
        "Parts": [{"Name": "Arm", "Pivot": [0, 1, 0], "Shapes": [{"Kind": "Box", "Paint": "sleeve"}]}]})");
    const ModelAsset& model = Build(R"({"Base": "Rig", "Paints": {"cloth": "blue"},
        "Points": {"Hand": [3, 0, 0]}, "Clips": {"Idle": {"Length": 2}},
        "Parts": [{"Name": "Arm", "Shapes": [{"Kind": "Box", "At": [0, 5, 0], "Paint": "tint", "Shade": 0.5}]}]})");

    ASSERT_EQ(model.Parts.size(), 1U);
    const Mesh& arm = *model.Parts[0].Shape;
    EXPECT_EQ(ColorOf(arm, 0), Vec4(0, 0, 1, 1));
    // A box has 12 triangles and the base's shapes come first, so 23 is the last one of the heir's
    // box. Its colour is the tint passed in, darkened by the shade: 1 * 0.5.
    EXPECT_EQ(TriangleOf(arm, 23)[2].Coat.Under({0, 1, 0}), Vec3(0, 0.5, 0));
    // The heir gives no pivot, shadow or Joy clip, so the base's stay, while its Idle and Hand
    // replace those of the same name.
    EXPECT_THAT(model.Parts[0].Pivot, IsAt(0, 1, 0));
    EXPECT_EQ(model.Shadow, 0.5F);
    EXPECT_EQ(model.FindClip("Idle")->Length(), 2);
    EXPECT_TRUE(model.FindClip("Joy"));
    EXPECT_THAT(_library->Point("Subject", "Hand"), IsAt(3, 0, 0));
    EXPECT_THAT(_library->Point("Subject", "Head"), IsAt(0, 2, 0));
    EXPECT_THROW(_library->Point("Subject", "Tail"), RecordError);
}

TEST_F(Models, AContainedModelIsScaledAndTakesOnlyThePaintsItIsGiven)
{
    Write("Hut",
          R"({"Paints": {"wall": "red"}, "Parts": [{"Name": "Body", "Shapes": [{"Kind": "Box", "Paint": "wall"}]}]})");
    const ModelAsset& model =
        Build(R"({"Paints": {"wall": "blue", "glass": "#00FF0000"}, "Parts": [{"Name": "Body", "Shapes": [
        {"Kind": "Model", "Model": "Hut", "Size": [-2, 1, 1], "Paints": {"wall": "glass"}},
        {"Kind": "Model", "Model": "Hut", "At": [5, 0, 0]}]}]})");

    const Mesh& mesh = *model.Parts[0].Shape;
    // The stretched hut holds 2 and the plain one 1. The negative width mirrors the first, so its
    // triangles must be turned round again or it would count as -2.
    EXPECT_NEAR(VolumeOf(mesh), 3, 1e-3);
    ASSERT_EQ(mesh.Solid().size(), 36U);
    // The solid triangles come before the see-through ones, although the glass hut is listed
    // first. The plain hut keeps its own red wall; the blue one outside is not handed in.
    EXPECT_EQ(ColorOf(mesh, 0), Vec4(1, 0, 0, 1));
    EXPECT_EQ(ColorOf(mesh, 12), Vec4(0, 1, 0, 0));
}

TEST_F(Models, PartsTurnAboutTheirPivotsAndCarryTheirChildren)
{
    // The hand is listed before the arm it hangs on, so placing the parts must not rely on parents
    // coming first.
    const ModelAsset& model = Build(R"({
        "Parts": [{"Name": "Hand", "Parent": "Arm", "Pivot": [2, 1, 0]}, {"Name": "Arm", "Pivot": [1, 1, 0]}],
        "Clips": {"Wave": {"Length": 1, "Tracks": {"Arm": [{"Turn": [0, 0, 90]}], "Hand": [{"Scale": [2, 2, 2]}]}}}})");
    std::vector<PartPose> pose(2);
    std::vector<Mat4> transforms(2);
    model.FindClip("Wave")->Blend(pose, 0.5);
    model.PlaceParts(Placement({10, 0, 0}), pose, transforms);
    // Scaling by 2 about (2, 1, 0) takes the point to (4, 1, 0). The quarter turn about (1, 1, 0)
    // takes that to (1, 4, 0), and the placement adds 10 in x.
    EXPECT_THAT(Placed(transforms[model.FindPart("Hand").value()], {3, 1, 0}), IsAt(11, 4, 0));
}

TEST_F(Models, ErrorsNameTheFileAndThePlace)
{
    // The mistake sits in the base, so the message has to name this file and not the model that
    // was asked for.
    Write("Rig", R"({"Parts": [{"Name": "Leg", "Shapes": [{"Kind": "Box", "Paint": "plaid"}]}]})");
    // Closes a circle with any subject that names it as its base.
    Write("Echo", R"({"Base": "Subject"})");
    const auto shape = [](const std::string& fields) {
        return R"({"Parts": [{"Name": "A", "Shapes": [{)" + fields + "}]}]}";
    };
    const auto track = [](const std::string& json) {
        return R"({"Parts": [{"Name": "A"}], "Clips": {"C": {"Length": 1, "Tracks": {)" + json + "}}}}";
    };
    const struct {
        std::string json;
        const char* message;
    } cases[] = {
        {R"({"Base": "Rig"})", R"(models/Rig.json: Parts[Leg].Shapes[0]: "plaid")"},
        {R"({"Base": "Ghost"})", R"(models/Subject.json: Base: there is no model "Ghost")"},
        {R"({"Base": "Echo"})", "based on itself"},
        {R"({"Prats": []})", "Prats"},
        {R"({"Parts": [{"Name": "A", "Parent": "B"}]})", "Parts[A].Parent"},
        {R"({"Parts": [{"Name": "A", "Parent": "B"}, {"Name": "B", "Parent": "A"}]})", "descends from this one"},
        {R"({"Paints": {"a": "b", "b": "a"}, "Emitters": [{"Shape": {"Kind": "Box", "Paint": "a"}}]})", "circle"},
        {R"({"Emitters": [{"Shape": {"Kind": "Box", "Paint": "red"}, "Life": 0}]})", "Emitters[0]: expected a Life"},
        {shape(R"("Kind": "Box")"), "expected a Paint"},
        {shape(R"("Kind": "Model", "Model": "Subject")"), "contain itself"},
        {shape(R"("Kind": "Cylinder", "Paint": "red", "Sides": 2)"), "Sides"},
        {shape(R"("Kind": "Lathe", "Paint": "red")"), "Outline"},
        {shape(R"("Kind": "Extrude", "Paint": "red", "Outline": [[0, 0], [2, 2], [2, 0], [0, 1]])"), "cross itself"},
        {track(R"("B": [{}])"), "Clips.C.Tracks.B: there is no such part"},
        {track(R"("A": [{"Time": 0.5}, {"Time": 0.5}])"), "Clips.C.Tracks.A: expected key times"},
        {track(R"("A": [{"Time": 2}])"), "expected key times"},
    };
    // Each build overwrites the subject and starts a new library, so a failed case leaves nothing
    // behind for the next.
    for (const auto& c : cases)
        EXPECT_THAT([&] { Build(c.json); }, ThrowsMessage<RecordError>(HasSubstr(c.message))) << c.json;
}

TEST_F(Models, LoadingAllFindsABrokenModelThatNobodyAskedFor)
{
    Build("{}");
    EXPECT_NO_THROW(_library->LoadAll());
    // Written after the library has already loaded everything once, so LoadAll has to look into
    // the folder again on each call.
    Write("Unused", R"({"Base": "Ghost"})");
    EXPECT_THROW(_library->LoadAll(), RecordError);
}
