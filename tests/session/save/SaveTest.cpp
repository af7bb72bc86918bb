/*
 * Checks that a saved game continues as it was, and that a save which cannot be continued is set
 * aside and not half loaded. The fixture's constructor starts a game that fills the record's many
 * parts, and PlayAndSave plays a round and reads the save back from disk. Tests then continue it
 * as it is, or damage the text or the record and hand it to ExpectRefused. The last test puts an
 * obstacle where the save belongs and plays on.
 */
#include "civilisations/diplomacy/DiplomacyManager.h"
#include "civilisations/fraction/CurrencyType.h"
#include "civilisations/fraction/FractionIncome.h"
#include "civilisations/improvements/CellImprovments.h"
#include "civilisations/improvements/ImprovmentModifier.h"
#include "civilisations/statuses/FractionStatuses.h"
#include "civilisations/wonders/HexUpgradeFeature.h"
#include "engine/core/Files.h"
#include "session/save/SameSession.h"
#include "session/save/SaveManager.h"
#include "support/TestGame.h"
#include "world/hexes/ModifiableHex.h"

#include <boost/json.hpp>

#include <regex>

namespace {

constexpr const char* COAST = R"(
    .  .:sea    .       .  m  m         m  m  m  m          m  m  m  m
    p:site m@:home m:field m  m  m@:rival  m  m  m  m@:rival2  m  m  m  m!:camp
    m  m:a      m       m  m  m         m  m  m  m          m  m  m  m
)";

/// The text without the field at the pointer ("/Units/0/Info/CurrentHealth"), or with the field under another name.
std::string Without(const std::string& text, std::string_view pointer, std::string_view renamedTo = "")
{
    boost::json::value session = boost::json::parse(text);
    // The part before the last slash leads to the parent. For "/Units" that part is empty, which
    // in a JSON pointer means the whole document.
    const size_t last = pointer.rfind('/');
    boost::json::object& parent = session.at_pointer(pointer.substr(0, last)).as_object();
    const std::string_view name = pointer.substr(last + 1);
    // Copied before the erase, which destroys the original. A pointer that leads nowhere throws
    // here or above, so a mistyped case cannot pass unnoticed.
    boost::json::value value = parent.at(name);
    parent.erase(name);
    if (!renamedTo.empty())
        parent[renamedTo] = std::move(value);
    return boost::json::serialize(session);
}

/// A game with something in every part of the record.
class Save : public TestGame {
protected:
    Save()
    {
        Start(COAST, {.Cultures = {FractionType::Rome, FractionType::Greece, FractionType::Aztec},
                      .Gold = 500,
                      .Technologies = {TechnologyType::Fishery}});

        // A wounded unit has a current health that differs from its full one, so a restore that
        // simply healed it would show.
        Place(UnitType::Galley, "sea", Human()).ApplyHealth(-12);
        // The number of stages comes from the settings, so the lighthouse gets finished whatever
        // they say. The pyramids below get a single stage and stay unfinished, which puts both
        // states of a wonder into the record.
        const int stages =
            Settings().CellImprovments->Upgrades[InteractionActionType::Lighthouse]->Feature->BuildsCount;
        for (int stage = 0; stage < stages; ++stage)
            Build("site", InteractionActionType::Lighthouse);
        Build("field", InteractionActionType::Pyramids);
        City("home").TryBuyUnit(UnitType::Warrior);
        // This is the third civilisation's one city on the map, so Aztec is out of the game: the
        // human and Rival() are the two left alive.
        Human().PrivatizeCity(City("rival2"), false, true, "", true);
        Human().FreeInfo() = {true, true, true};
        // The status names a hex as its target, so the record also holds a reference from a status
        // to the map.
        Human().Statuses().AddStatus(
            {FractionStatusType::Fire, 3, "Fire", {{City("home").HexID(), &City("home").HexDestination()}}});

        // A siege, but at peace: restoring the besieger must not declare war.
        Place(UnitType::Warrior, "rival", Human());
        Get<DiplomacyManager>().SetDiplomacytStatus(Human(), Rival(), DiplomacyStatus::Peece);
    }

    void Build(const std::string& mark, InteractionActionType action)
    {
        Hex(mark).ModifiableHex().ImprovmentModifier().ApplyAction(action);
    }

    // Read from the file and not from memory, so what the tests compare has been through writing
    // and parsing.
    SessionData PlayAndSave()
    {
        PlayRound();
        return FromJson<SessionData>(ReadFile(SaveFile()).value());
    }

    void ExpectRefused(const std::string& text)
    {
        WriteFileAtomically(SaveFile(), text);
        EXPECT_FALSE(Continue());
        EXPECT_FALSE(std::filesystem::exists(SaveFile()));
        // Refused text is kept to the last character. Comparing inside EXPECT_TRUE keeps two whole
        // saves out of the message when this fails.
        EXPECT_TRUE(ReadFile(SaveFile().string() + ".corrupt") == text);
    }
};

TEST_F(Save, ContinuingGivesBackTheGameThatWasSaved)
{
    const SessionData saved = PlayAndSave();
    // Taken before Continue, which replaces the game that Human() belongs to.
    const float income = Human().GetIncome();
    const std::optional<SessionData> restored = Continue();
    ASSERT_TRUE(restored);
    EXPECT_TRUE(IsSameSession(saved, *restored));

    EXPECT_EQ(Human().GetIncome(), income);
    // The record holds the gold from before the step's income, so the continued game has to show
    // the saved amount plus one income. Paying it twice or not at all would both fail here.
    EXPECT_FLOAT_EQ(Human().GetCurrencyCount(CurrencyType::Gold),
                    saved.AliveCivilizations[0].GoldCount + Human().FractionIncome().CalculateIncome())
        << "the step that the save was taken at pays its income";
    EXPECT_TRUE(Human().FreeInfo().NextUnitIsFree);
    EXPECT_EQ(Screens->SideNotices.size(), 2) << "the fire and the unfinished wonder";
    EXPECT_THAT(Screens->Notices, testing::IsEmpty());
}

TEST_F(Save, ASaveFromBeforeTheFieldsThatCameLaterStillContinues)
{
    const SessionData saved = PlayAndSave();
    // Two patterns in one: the income fields of a city, and the events with their countdown. Both
    // take the comma in front of them, so what is left still parses.
    const std::regex later(
        R"(,\s*"IncomeMultiplier":[^,]*,\s*"IsIncomeFrozen":\s*(true|false)|,\s*"EventsData":\s*\{[^}]*\})");
    const std::string older = std::regex_replace(ReadFile(SaveFile()).value(), later, "");
    // These make sure that the patterns matched; otherwise the test would continue an ordinary
    // save and prove nothing.
    ASSERT_EQ(older.find("Income"), std::string::npos);
    ASSERT_EQ(older.find("Events"), std::string::npos);
    WriteFileAtomically(SaveFile(), older);
    std::optional<SessionData> restored = Continue();
    // Only the events are put back for the comparison, so the missing income fields must have been
    // filled with the same values that were saved.
    ASSERT_TRUE(restored);
    // The world events are drawn anew, as their own tests show.
    restored->EventsData = saved.EventsData;
    EXPECT_TRUE(IsSameSession(saved, *restored));
}

TEST_F(Save, TheSavedTerritoriesHoldEvenWhereGrowthWouldNowDrawThemOtherwise)
{
    SessionData saved = PlayAndSave();
    SerializableCivilization& rival = saved.AliveCivilizations[1];
    // Two hexes are fewer than the city would be given anew, so the comparison fails if the
    // territory is worked out again instead of read.
    rival.Cities[0].Territory.resize(2);
    // The record holds the capital a second time beside the list of cities, and the two copies
    // have to agree.
    rival.Capital = rival.Cities[0];
    WriteSave(saved);
    EXPECT_TRUE(IsSameSession(saved, Continue().value()));
}

TEST_F(Save, CoinsInTheAirAreSaved)
{
    // The coins count as the human's from the moment they are added, even while the screen still
    // shows them flying, so the save has to hold the 7.
    Screens->HoldsCoinsInFlight = true;
    const float gold = Human().GetCurrencyCount(CurrencyType::Gold);
    Human().AddCurrency(&City("home").Object(), CurrencyType::Gold, 7);
    EXPECT_FLOAT_EQ(PlayAndSave().AliveCivilizations[0].GoldCount, gold + 7);
}

TEST_F(Save, ABrokenPeaceStillBecomesWarInAContinuedGame)
{
    PlayAndSave();
    ASSERT_TRUE(Continue());
    // The fixture leaves the two at peace, so the war found after the round can come only from
    // this declaration.
    Get<DiplomacyManager>().DeclareAWar(Rival(), Human());
    PlayRound();
    EXPECT_EQ(Get<DiplomacyManager>().GetDiplomacyStatus(Human(), Rival()), DiplomacyStatus::War);
}

TEST_F(Save, AFileThatIsNoSessionIsKeptAside)
{
    const std::string good = ToJson(PlayAndSave());
    // Replaces the value of the last field of that name. The 3 covers two quotes and the colon:
    // for CurrentTurn the value begins 14 characters after the opening quote, and it ends at the
    // next comma or brace. That suits numbers, not lists or objects.
    const auto with = [&good](std::string_view field, std::string_view value) {
        std::string text = good;
        const size_t start = text.rfind(fmt::format("\"{}\":", field)) + field.size() + 3;
        return text.replace(start, text.find_first_of(",}", start) - start, value);
    };
    // From text that holds no session at all, through one cut off in the middle, to single values
    // of the wrong type or outside their enum.
    for (const std::string& text : {std::string("{}"), std::string("[1]"), good.substr(0, good.size() / 2),
                                    with("CurrentTurn", "\"one\""), with("CellType", "99"), with("GameMode", "-1")})
        ExpectRefused(text);
}

TEST_F(Save, ASaveThatLacksAFieldThatTheGameWritesIsKeptAside)
{
    // The pointers reach into units, cities, statuses and the other nested records, because a
    // field can go missing at any depth. The renamed one checks that a field with a similar name
    // does not stand in for the lost one.
    const struct {
        const char* Pointer;
        const char* RenamedTo = "";
    } cases[] = {
        {"/Units", "Unitr"},
        {"/HexesPairs"},
        {"/CurrentTurn"},
        {"/CameraAreaData/XMin"},
        {"/HexesPairs/_values/3/CellType"},
        {"/AliveCivilizations/0/GoldCount"},
        {"/AliveCivilizations/1/UnlockedTechnologies"},
        {"/Neutral/Name"},
        {"/AliveCivilizations/0/Statuses/_values/0/RemainingTurns"},
        {"/AliveCivilizations/0/Cities/0/Territory"},
        {"/AliveCivilizations/1/Capital/HexID"},
        {"/Units/0/HexId"},
        {"/Units/1/Info/CurrentHealth"},
        {"/Units/1/Info/Owner"}, // written as nothing, but written
        {"/Diplomacy/DiplomacyObjects/0/EmbassyStatus"},
        {"/BarbariansData/CitiesLastSpawnUnitData"},
        {"/MiracleData/Miracle/_values/0/HexID"},
        {"/EventsData/CurrentValue"},
    };
    const std::string good = ToJson(PlayAndSave());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Pointer);
        ExpectRefused(Without(good, c.Pointer, c.RenamedTo));
        const std::string_view pointer = c.Pointer;
        // The error has to name the field itself, so "/Units/0/HexId" is looked for as HexId.
        const std::string field(pointer.substr(pointer.rfind('/') + 1));
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(fmt::format("the field {} is missing", field))));
    }
}

TEST_F(Save, TheLastTurnOfAGameOfGloryIsPlayed)
{
    SessionData saved = PlayAndSave();
    saved.GameMode = GameMode::Glory;
    // One below the number of turns is the last turn that can be played. The full number is
    // refused as past the end, as the test of contradicting sessions shows.
    saved.CurrentTurn = Choices().SelectedTurnsCount() - 1;
    WriteSave(saved);
    ASSERT_TRUE(Continue());
    PlayRound();
    EXPECT_TRUE(Turns().IsStopped()) << "the game ends as the turn after it would begin";
}

TEST_F(Save, ASessionThatContradictsItselfIsKeptAside)
{
    using S = SessionData&;
    // Each entry breaks one rule between parts that are well formed by themselves, so parsing
    // succeeds and the refusal has to come from checking the session. In the record Rome, the
    // human, comes first and Greece second, while Aztec is defeated. The functions capture
    // nothing, since they are kept as plain pointers.
    const std::pair<const char*, void (*)(S)> damages[] = {
        {"no such map", [](S s) { s.MapType = MapType::Bay, s.MapIndex = 40; }},
        {"another map's hexes", [](S s) { s.MapType = MapType::Bay; }},
        {"a lost hex", [](S s) { s.HexesPairs.RemoveAtKey(s.HexesPairs.KeyAt(0)); }},
        {"an action as a building", [](S s) { s.HexesPairs.ValueAt(0).BuildingType = InteractionActionType::Looting; }},
        {"a camera that cannot move", [](S s) { s.CameraAreaData = {}; }},
        {"a warrior who shoots", [](S s) { s.Units[1].Info.AttackType = AttackType::Range; }},
        {"a negative turn", [](S s) { s.CurrentTurn = -1; }},
        {"a turn of Glory past the last",
         [](S s) {
             s.GameMode = GameMode::Glory;
             // Turns count from zero, so with 60 turns the last is 59 and 60 is already too far.
             s.CurrentTurn = GlobalSOContainer::Instance().CurrentSessionSettings->SelectedTurnsCount();
         }},
        {"nobody alive", [](S s) { s.AliveCivilizations.clear(); }},
        {"the human second", [](S s) { std::swap(s.AliveCivilizations[0], s.AliveCivilizations[1]); }},
        {"a culture twice", [](S s) { s.AliveCivilizations[1].CultureType = FractionType::Rome; }},
        {"no difficulty", [](S s) { s.AliveCivilizations[1].AIType = AIType::None; }},
        {"no capital", [](S s) { s.AliveCivilizations[1].Capital = {}; }},
        {"a city of two owners", [](S s) { s.Neutral.Cities.push_back(s.AliveCivilizations[0].Capital); }},
        {"a city of none", [](S s) { s.Neutral.Cities.clear(); }},
        {"an unknown territory", [](S s) { s.AliveCivilizations[0].Cities[0].Territory.emplace_back("nowhere"); }},
        {"an income beyond reckoning", [](S s) { s.AliveCivilizations[0].Cities[0].IncomeMultiplier = -1e9F; }},
        {"no such technology", [](S s) { s.Neutral.UnlockedTechnologies.push_back(TechnologyType::None); }},
        {"a fire nowhere", [](S s) { s.AliveCivilizations[0].Statuses.ValueAt(0).TargetHexes.Add("nowhere", {}); }},
        {"two units on a hex", [](S s) { s.Units[1].HexId = s.Units[0].HexId; }},
        {"a unit nowhere", [](S s) { s.Units[0].HexId = "nowhere"; }},
        {"the human's unit in the fog",
         [](S s) {
             const FractionType human = s.AliveCivilizations[0].CultureType;
             // Looked up by culture, since a fixed index could hit a unit of somebody else, for
             // whom fog is no contradiction.
             const auto unit = std::ranges::find(s.Units, human, &SerializableUnit::CultureType);
             s.HexesPairs[unit->HexId].IsUnlocked = false;
         }},
        {"a unit of the defeated", [](S s) { s.Units[0].CultureType = FractionType::Aztec; }},
        {"a unit of no kind", [](S s) { s.Units[0].UnitType = s.Units[0].Info.UnitType = UnitType::Base; }},
        {"a home that is no city", [](S s) { s.Units[0].CityId = s.Units[0].HexId; }},
        {"endless sight", [](S s) { s.Units[0].Info.ViewRange = std::numeric_limits<int>::max(); }},
        {"a camp that waits less than no time",
         [](S s) { s.BarbariansData.CitiesNextSpawnCooldown.Set(s.HexesPairs.KeyAt(0), -1); }},
        {"no relations", [](S s) { s.Diplomacy = {}; }},
        {"a relation with a stranger", [](S s) { s.Diplomacy.DiplomacyObjects[0].Culture2 = FractionType::China; }},
        {"an unlisted wonder", [](S s) { s.MiracleData = {}; }},
        {"a wonder elsewhere", [](S s) { s.MiracleData.Miracle.ValueAt(0).HexID = s.Units[0].HexId; }},
        {"a countdown run past its end", [](S s) { s.EventsData.RemainingSteps = -1; }},
        {"luck beyond any draw", [](S s) { s.EventsData.CurrentValue = 2; }},
        {"events of no known world", [](S s) { s.EventsData.PressetIndex = 99; }},
    };
    const SessionData good = PlayAndSave();
    for (const auto& [name, damage] : damages) {
        SCOPED_TRACE(name);
        // A fresh copy for each entry, so that the damages do not add up and a refusal can be laid
        // to the one named in the trace.
        SessionData damaged = good;
        damage(damaged);
        ExpectRefused(ToJson(damaged));
    }
    // The undamaged record has to be accepted, or the refusals above could have come from the
    // fixture itself. It is written anew because ExpectRefused leaves no save behind.
    WriteSave(good);
    EXPECT_TRUE(Continue());
}

TEST_F(Save, TheGameGoesOnWhenItCannotBeSavedAndSaysSoEachTime)
{
    std::filesystem::remove(SaveFile());
    // A directory with something in it stands where the save should go, so a file cannot take its
    // place.
    std::filesystem::create_directories(SaveFile() / "in the way");
    // Two rounds make two failed saves, and each has to give its own notice and its own error.
    // Play goes on regardless, with the human's step open.
    PlayRound(2);
    EXPECT_TRUE(Turns().IsHumanStepOpen());
    EXPECT_FALSE(Get<SaveManager>().IsLastSaveWritten());
    EXPECT_THAT(Screens->Notices, testing::Contains("SID_SAVE_FAILED").Times(2));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(SaveManager::GetSaveName())).Times(2));

    std::filesystem::remove_all(SaveFile());
    PlayRound();
    EXPECT_TRUE(Get<SaveManager>().IsLastSaveWritten());
    // Still the two from before: a save that succeeds adds no notice.
    EXPECT_THAT(Screens->Notices, testing::Contains("SID_SAVE_FAILED").Times(2));
    EXPECT_TRUE(std::filesystem::is_regular_file(SaveFile()));
}

} // namespace
