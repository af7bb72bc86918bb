/*
 * Tests the general helpers: durations and large numbers as text, random picks, conversions,
 * object lookup, opening pages, loading the configuration, and storing objects as bytes and files.
 * The text cases are tables of input and expected output. The later tests depend on engine state
 * such as assets, templates, scenes and the data folder, so there the order of registering,
 * starting and stepping matters. Many cases aim at the edges: empty, excessive, cancelled, damaged
 * or absent input.
 */
#include "engine/assets/Assets.h"
#include "engine/core/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "framework/singletons/Configs.h"
#include "framework/storage/SaveLoadData.h"
#include "framework/text/TimerFormat.h"
#include "framework/utilities/CubicFunction.h"
#include "framework/utilities/Utils.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

using Helpers = EngineTest;

} // namespace

TEST_F(Helpers, DurationsAreWrittenInFiveForms)
{
    // The texts stand in the order in which the formatters are called below. 59.9996 seconds round
    // up to a full minute and must not show as 60s. 8640061 seconds are 100 days and 61 seconds,
    // which leaves 0 hours, 1 minute and 1 second.
    const struct {
        double seconds;
        std::array<std::string, 5> texts;
    } cases[] = {
        {0, {"0s", "0m 0s", "00m 00s", "00h 00m 00s", "00:00"}},
        {59.9996, {"1m", "1m 0s", "01m 00s", "00h 01m 00s", "01:00"}},
        {3725, {"1h", "1h 2m", "01h 02m", "01h 02m 05s", "01:02:05"}},
        {8640061, {"100d", "100d 0h", "100d 00h", "100d 00h 01m 01s", "100:00:01:01"}},
    };
    for (const auto& [seconds, texts] : cases) {
        EXPECT_EQ((std::array{TimerFormat::OneDigitTime(seconds), TimerFormat::ShortTime_ZeroesFree(seconds),
                              TimerFormat::ShortTime(seconds), TimerFormat::LongTime(seconds),
                              TimerFormat::TimeWithoutLocale(seconds)}),
                  texts);
    }
    // Units go from days down to seconds. A fifth entry is ignored, and a list with fewer than
    // four is refused as a whole, leaving the previous units in force.
    TimerFormat::SetTimePostfixes({"д", "ч", "м", "с", "spare"});
    TimerFormat::SetTimePostfixes({"too", "few", "units"});
    EXPECT_EQ(TimerFormat::ShortTime(3725), "01ч 02м");
}

TEST_F(Helpers, BigNumbersAreCutNotRounded)
{
    // Suffixes go by groups of three characters after the leading one to three. Sixteen digits
    // have five such groups and reach AA, 69 have 22 and reach AR, and one digit more runs past
    // the last suffix. A minus sign counts as a character, so "-999" is cut like a four-digit
    // number.
    const std::pair<std::string, const char*> cases[] = {
        {"", "-1"},
        {"999", "999"},
        {"1239", "1.23K"},
        {"123999", "123.9K"},
        {"1234567", "1.2M"},
        {"-999", "-.99K"},
        {std::string(16, '7'), "7.7AA"},
        {std::string(69, '7'), "777.7AR"},
        {std::string(70, '7'), "7.7 o_O"},
    };
    for (const auto& [digits, text] : cases)
        EXPECT_EQ(ExtensionMethods::GetBigNumWithPrefix(digits, false), text);
    EXPECT_EQ(ExtensionMethods::GetBigNumWithPrefix("5000", true), "5.00 K");
    // A tenth of a percent below zero becomes -1%, not 0%.
    EXPECT_EQ(ExtensionMethods::ToPercent(-0.001F, true), "-1%");
}

TEST_F(Helpers, RandomPicksStayInTheirRanges)
{
    // The upper end is excluded, so 3 to 6 holds three values. Asking for four distinct ones gives
    // an empty list, while an amount of 0 or less gives a single number.
    EXPECT_THAT(ExtensionMethods::RndNums(3, 6, 3), ElementsAre(3, 4, 5));
    EXPECT_THAT(ExtensionMethods::RndNums(3, 6, 4), testing::IsEmpty());
    for (const int amount : {0, -2})
        EXPECT_THAT(ExtensionMethods::RndNums(3, 6, amount),
                    ElementsAre(testing::AllOf(testing::Ge(3), testing::Lt(6))));
    std::set<int> near;
    for (int i = 0; i < 200; ++i) {
        const std::vector<int> picks = ExtensionMethods::RndNums(0, 5, 4);
        EXPECT_EQ(std::set(picks.begin(), picks.end()).size(), 4U);
        EXPECT_LE(glm::distance(ExtensionMethods::NearInCircleRaidus({5, 5, 1}, 2), Vec3{5, 5, 1}), 2.001F);
        // RandomNear(10, 2) spans 8 to 11, again without its upper end. RandomNear(1, 1) yields 1
        // alone, so 0 must not appear in the set.
        near.insert({ExtensionMethods::RandomNear(10, 2), ExtensionMethods::RandomNear(1, 1)});
    }
    EXPECT_THAT(near, ElementsAre(1, 8, 9, 10, 11));
}

TEST_F(Helpers, AnglesAndRangesAreConverted)
{
    // Angle starts from (0, 1) and runs against the direction of Rotate, so a turn by 30 reads as
    // 330.
    EXPECT_NEAR(ExtensionMethods::Angle(ExtensionMethods::Rotate({0, 1}, 30)), 330, 1e-3);
    // 20 lies at twice the source range: it maps to 2 when left free and to 1 when clamped. The
    // target range may also descend, as in the third case.
    EXPECT_EQ(Utils::Remap(20, {0, 10}, {0, 1}, false), 2);
    EXPECT_EQ(Utils::Remap(20, {0, 10}, {0, 1}, true), 1);
    EXPECT_EQ(Utils::Remap(5, {0, 10}, {1, 0}, true), 0.5F);
    // Empty entries are left out along with their tab.
    EXPECT_EQ(Utils::ListToString(std::vector<std::optional<int>>{1, std::nullopt, 2}), "( 1\t2\t )");
}

TEST_F(Helpers, ObjectsAreFoundDepthFirstOrAmongTheChildren)
{
    SceneObject& root = SceneObject::Create("Root");
    // This nested Hand is created before the direct one, so a depth-first search meets it first,
    // while a search among the children passes it by.
    SceneObject& deep = root.CreateChild("Arm").CreateChild("Hand");
    SceneObject& shallow = root.CreateChild("Hand");
    EXPECT_EQ(ExtensionMethods::FindTransformByName(root, "Hand"), &deep);
    EXPECT_EQ(&ExtensionMethods::GetTransformInChildByName(root, "Hand"), &shallow);
    // A name that is not found returns the parent itself, so callers cannot tell a miss by a null.
    EXPECT_EQ(&ExtensionMethods::GetTransformInChildByName(root, "Foot"), &root);
}

TEST_F(Helpers, OnlyAConfiguredPageIsOpened)
{
    std::vector<std::string> opened;
    Application::Get().UrlRequested.Subscribe(*this, [&](const std::string& url) { opened.push_back(url); });
    // Assigning through the returned reference fills in the settings that Utils reads afterwards.
    // No terms page is set, so that call opens nothing.
    Assets::Load<LinksSettings>("services/Links") = {.StoreDetails = "https://store.example/?id=", .PackageId = "game"};
    Utils::OpenTermsAndPrivacyUrl();
    Utils::OpenGameStoreUrl();
    EXPECT_THAT(opened, ElementsAre("https://store.example/?id=game"));
}

TEST_F(Helpers, TheConfigurationLoadsOnceUnlessItIsCancelledOrMissing)
{
    auto& host = SceneObject::Create("Host").Add<Component>();
    host.StartRoutine(Utils::LoadConfigPrefab(nullptr));
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to load Confgis!"));

    Templates::Register("Configs", {"Configs", [](SceneObject& object) { object.Add<Configs>(); }});
    std::stop_source cancellation;
    host.StartRoutine(Configs::Load(cancellation.get_token(), "Configs"));
    // The stop is requested after the routine has started but before the next step, so loading has
    // to notice it on the way and create nothing.
    cancellation.request_stop();
    Step();
    EXPECT_FALSE(Configs::Exist());
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::HasSubstr("cancelled")));

    host.StartRoutine(Configs::Load({}, "Configs"));
    Step();
    // Once the configuration exists, a further load is finished as soon as it is started.
    EXPECT_FALSE(host.StartRoutine(Configs::Load({}, "Configs")).IsRunning());
    Scenes::Register("Next", [](SceneObject&) {});
    // The configuration must survive the change of scene.
    Scenes::Load("Next");
    Step();
    EXPECT_TRUE(Configs::Exist());
}

TEST_F(Helpers, BytesMustHoldExactlyOneObjectOfTheRightType)
{
    const std::string bytes = SaveLoadData::ToByteArray(CubicFunction{1, 2, 3, 4});
    // At 10 the coefficients read as digits: 1000 + 200 + 30 + 4 = 1234.
    EXPECT_EQ(SaveLoadData::FromByteArray<CubicFunction>(bytes).Value(10), 1234);
    EXPECT_THROW(SaveLoadData::FromByteArray<LinksSettings>(bytes), RecordError);
    EXPECT_THROW(SaveLoadData::FromByteArray<CubicFunction>(bytes + ' '), RecordError);
    // Each proper prefix is tried, including the empty one, so no cut may pass as a complete
    // object.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THROW(SaveLoadData::FromByteArray<CubicFunction>(bytes.substr(0, length)), RecordError);
}

TEST_F(Helpers, FilesAreWrittenAndFoundByPattern)
{
    // The trailing slash is needed because names are appended directly, as for "notes.txt" below.
    // The folder does not exist until the first save creates it.
    const std::string folder = (DataFolder() / "new/").string();
    SaveLoadData::SaveBytesToFile("b", folder, SaveLoadData::ToByteArray(2), ".bytes");
    SaveLoadData::SaveBytesToFile("a", folder, SaveLoadData::ToByteArray(1), ".bytes");
    SaveLoadData::SaveBytesToFile("notes", folder, "one\r\ntwo\n", ".txt");

    // "b" was saved first, yet the objects come back in the order of their file names. The pattern
    // keeps the text file out.
    EXPECT_THAT(SaveLoadData::LoadObjects<int>(folder, "*.bytes"), ElementsAre(1, 2));
    // Line breaks of both kinds are dropped and the lines run together.
    EXPECT_EQ(SaveLoadData::LoadTextFile(folder + "notes.txt"), "onetwo");
    EXPECT_FALSE(SaveLoadData::LoadObjectFromFile<int>(folder + "c.bytes"));
    EXPECT_FALSE(SaveLoadData::LoadObjectFromJSONRes<CubicFunction>("missing.json"));
}
