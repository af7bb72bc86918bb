/*
 * Tests the checks that work on the text of content files. The first test feeds short JSON strings
 * to RepeatedKeys and compares line numbers. The second breaks six files, each in its own way, and
 * expects a single run of CheckContent to report them all.
 */
#include "check-content/Rules.h"
#include "engine/assets/Resources.h"
#include "support/EngineTest.h"

using testing::Contains;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

using ContentFiles = EngineTest;

/// The file as it is, with one piece of it changed.
void Spoil(const std::string& file, const std::string& from, const std::string& to)
{
    // The file must exist, as the result is dereferenced unchecked.
    std::string text = *Resources::Read(file);
    const size_t at = text.find(from);
    // A failed ASSERT leaves this function but not the test that called it, so the remaining files
    // are still spoiled and checked.
    ASSERT_NE(at, std::string::npos) << file;
    // Changes the first match only, so the piece has to be specific enough to hit the right place.
    text.replace(at, from.size(), to);
    Resources::Provide(file, text);
}

} // namespace

TEST(FileRules, AKeyGivenAgainInTheSameObjectIsFoundOnItsLine)
{
    const struct {
        const char* Text;
        std::vector<int> Lines;
    } cases[] = {
        {R"({"Cost": 10, "Cost": 12})", {1}},
        {"{\n \"Cost\": 10,\n \"Points\": 2,\n \"Cost\": 12\n}", {4}},
        {R"({"Info": {"Cost": 1}, "Cost": 2, "More": [{"Cost": 1}, {"Cost": 2}]})", {}},
        {"{\"A\": {\"B\": 1,\n\"B\": 2}, \"A\": 3}", {2, 2}},
        {R"({"Co\u0073t": 10, "Cost": 12})", {1}},
        {R"([{"a": 1}, {"a": 2, "b": {"a": 3}}])", {}},
    };
    for (const auto& c : cases) {
        std::vector<int> lines;
        for (const RepeatedKey& repeat : RepeatedKeys(c.Text, "Spy.json"))
            lines.push_back(repeat.Line);
        EXPECT_THAT(lines, ElementsAreArray(c.Lines)) << c.Text;
    }
    EXPECT_THROW(RepeatedKeys("{\"Cost\": 10,\n}", "Spy.json"), RecordError);
}

TEST_F(ContentFiles, EveryBrokenFileIsNamedInOneRun)
{
    Spoil("settings/units/Spy.json", R"("Cost": 18,)", R"("Cost": 10, "Cost": 12,)");
    Spoil("locale/Locale_DE.json", R"("langCode": "DE",)", "\"langCode\": \"DE\",\n  \"langCode\": \"FR\",");
    // A missing comma shows up only at the token that follows it.
    Spoil("settings/TimeSettings.json", R"("UpTimeScale": 16,)", R"("UpTimeScale": 16)");
    Spoil("settings/statuses/Fire.json", "{", "");
    Spoil("settings/technologies/Mining.json", R"("Epoch": 0,)", "");
    Spoil("settings/units/Guard.json", R"("Cost": )", R"("Price": )");

    const std::vector<std::string> breaches = CheckContent().Lines();
    for (const char* breach :
         {"settings/units/Spy.json: line 5: Cost is given twice",
          "locale/Locale_DE.json: line 3: langCode is given twice", "settings/TimeSettings.json: line 4: not JSON",
          "settings/statuses/Fire.json: line 2: not JSON",
          "settings/technologies/Mining.json: the field Epoch is missing", "settings/units/Guard.json: Price"})
        EXPECT_THAT(breaches, Contains(HasSubstr(breach)));
}
