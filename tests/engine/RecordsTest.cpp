/*
 * Turns described structs into JSON and back, and checks both the text and the refusals. The field
 * lists given to Boost.Describe drive the conversion, base fields first. The dialects differ: the
 * stored form writes enum values as numbers and dictionaries as two arrays, and passes over
 * unknown fields, while the content form, read through Assets, uses names and refuses a field it
 * does not know. A refusal is a RecordError that says where in the data the problem lies.
 */
#include "engine/assets/Assets.h"
#include "support/EngineTest.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

enum class Metal { Tin, Iron };
BOOST_DESCRIBE_ENUM(Metal, Tin, Iron)

struct Thing {
    std::string Name;
    bool operator==(const Thing&) const = default;
};
BOOST_DESCRIBE_STRUCT(Thing, (), (Name))

struct Forge : Thing {
    int Heat = 7;
    float Gold = 0;
    Vec3 Place{0};
    SerializableDictionary<Metal, std::vector<int>> Bars;
    const Forge* Rival = nullptr;

    // Enforced when the record is loaded as an asset; a plain FromJson accepts a text without the
    // name.
    static constexpr std::array REQUIRED_FIELDS{"Name"};
    bool operator==(const Forge&) const = default;
};
// The order here is the order in the text. A member that is added to the struct but not to this
// list would be neither written nor read.
BOOST_DESCRIBE_STRUCT(Forge, (Thing), (Heat, Gold, Place, Bars, Rival))

struct Ledger : Thing {
    int Coins = 3;
    std::optional<int> Seal;

    // A file read whole may lack these and no others, so a field added to a record with older
    // files belongs here.
    static constexpr std::array LATER_FIELDS{"Seal"};
};
BOOST_DESCRIBE_STRUCT(Ledger, (Thing), (Coins, Seal))

} // namespace

TEST(Records, TheStoredFormHasBaseFieldsFirstAndDictionariesAsTwoArrays)
{
    const Forge forge{{"A"}, 1, 0.1F, {1, 2, 3}, {{Metal::Iron, {4}}}};
    // The float 0.1F is written in its short form, not as 0.100000001, and Iron appears as its
    // number, 1.
    EXPECT_EQ(ToJson(forge), R"({"Name":"A","Heat":1,"Gold":0.1,"Place":{"x":1,"y":2,"z":3},)"
                             R"("Bars":{"_keys":[1],"_values":[[4]]},"Rival":null})");
    EXPECT_EQ(ToJson(Thing{"\"a\\b\n"}), R"({"Name":"\"a\\b\u000a"})");
}

TEST(Records, AwkwardValuesSurviveARoundTrip)
{
    using Floats = std::numeric_limits<float>;
    // The extremes of float, and whole numbers beyond what it holds exactly: 16777217 is 2^24 + 1
    // and is already rounded to 16777216 in the literal.
    for (const float gold : {0.1F, -2147483648.0F, Floats::max(), Floats::min(), 16777217.0F}) {
        // The lowest int is written as a difference because 2147483648, before the minus applies,
        // does not fit an int.
        const Forge forge{
            {"\"quoted\"\\\n\x01 Ünï 城"}, -2147483647 - 1, gold, {}, {{Metal::Iron, {}}, {Metal::Tin, {1}}}};
        for (const Dialect dialect : {Dialect::Stored, Dialect::Content})
            EXPECT_EQ(FromJson<Forge>(ToJson(forge, JsonLayout::Pretty, dialect), "file", dialect), forge);
    }
    // JSON has no infinity, so it comes back as the largest finite float.
    EXPECT_EQ(FromJson<float>(ToJson(Floats::infinity())), Floats::max());
}

TEST(Records, HostileJsonIsRefusedWithItsPlace)
{
    // The deep nesting must end in an ordinary refusal, not in an exhausted stack. The Heat of
    // 2147483648 is one more than an int can hold.
    const struct {
        std::string json;
        const char* problem;
    } cases[] = {
        {"", "not JSON"},
        {"{} {}", "not JSON"},
        {std::string(100000, '['), "not JSON"},
        {"[]", "expected an object"},
        {R"({"Heat": 2147483648})", "Heat: expected a whole number from"},
        {R"({"Heat": 1.5})", "Heat: expected a whole number"},
        {R"({"Gold": 1e300})", "Gold: the number is too large"},
        {R"({"Name": null})", "Name: expected a text"},
        {R"({"Bars": {"_keys": [2], "_values": [[]]}})", "Bars._keys[0]: 2 is not a known value"},
        {R"({"Bars": {"_keys": [0, 0], "_values": [[], []]}})", "Bars._keys[1]: the key is repeated"},
        {R"({"Bars": {"_keys": [0], "_values": []}})", "as many values as keys"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&c] { FromJson<Forge>(c.json); }, ThrowsMessage<RecordError>(HasSubstr(c.problem)));
    EXPECT_EQ(FromJson<Forge>(R"({"Unknown": 1})").Heat, 7);
}

TEST(Records, AFileReadWholeMayLackOnlyTheFieldsThatCameLater)
{
    const auto whole = [](std::string_view json) { return FromJson<Ledger>(json, "file", Dialect::StoredWhole); };
    EXPECT_EQ(whole(R"({"Name":"A","Coins":1,"Seal":null,"Unknown":2})").Coins, 1);
    EXPECT_EQ(whole(R"({"Name":"A","Coins":1})").Seal, std::nullopt);
    EXPECT_THAT([&whole] { whole(R"({"Name":"A","Seal":1})"); },
                ThrowsMessage<RecordError>(HasSubstr("file: the field Coins is missing")));
    EXPECT_THAT([&whole] { whole(R"({"Coins":1,"Seal":1})"); },
                ThrowsMessage<RecordError>(HasSubstr("file: the field Name is missing")));
    EXPECT_EQ(FromJson<Ledger>("{}").Coins, 3) << "other stored files keep the defaults of what they lack";
}

using Settings = EngineTest;

TEST_F(Settings, AssetsMayNameEachOtherInACircle)
{
    Resources::Provide("settings/North.json", R"({"Name": "N", "Rival": "South", "Bars": {"Iron": [1]}})");
    Resources::Provide("settings/South.json", R"({"Name": "S", "Rival": "North"})");
    const Forge& north = Assets::Load<Forge>("North");
    // The same object must come back round the circle, so North has to be known by its name before
    // its own Rival is followed.
    EXPECT_EQ(north.Rival->Rival, &north);
    EXPECT_EQ(north.Bars[Metal::Iron].size(), 1U);
    EXPECT_THROW(Assets::Load<Thing>("North"), RecordError);
}

TEST_F(Settings, AMistakeNamesTheFileAndThePlace)
{
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {"{}", "settings/Bad.json: the field Name is missing"},
        {R"({"Name": "", "Haet": 1})", "settings/Bad.json: Haet: there is no such field"},
        {R"({"Name": "", "Bars": {"Gold": []}})", "settings/Bad.json: Bars.Gold: expected one of Tin, Iron"},
        {R"({"Name": "", "Rival": "Nowhere"})", "settings/Bad.json: Rival: there is no asset Nowhere"},
    };
    for (const auto& c : cases) {
        // Every case provides the same asset name, so each needs an engine that has not seen it
        // yet.
        Restart();
        Resources::Provide("settings/Bad.json", c.json);
        // The whole message is compared here, not a part of it.
        EXPECT_THAT([] { Assets::Load<Forge>("Bad"); }, ThrowsMessage<RecordError>(c.message));
    }
}
