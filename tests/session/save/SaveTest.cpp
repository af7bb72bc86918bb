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

#include <regex>

namespace {

constexpr const char* COAST = R"(
    .  .:sea    .       .  m  m         m  m  m  m          m  m  m  m
    p:site m@:home m:field m  m  m@:rival  m  m  m  m@:rival2  m  m  m  m!:camp
    m  m:a      m       m  m  m         m  m  m  m          m  m  m  m
)";

/// A game with something in every part of the record.
class Save : public TestGame {
protected:
    Save()
    {
        Start(COAST, {.Cultures = {FractionType::Rome, FractionType::Greece, FractionType::Aztec},
                      .Gold = 500,
                      .Technologies = {TechnologyType::Fishery}});

        Place(UnitType::Galley, "sea", Human()).ApplyHealth(-12);
        const int stages =
            Settings().CellImprovments->Upgrades[InteractionActionType::Lighthouse]->Feature->BuildsCount;
        for (int stage = 0; stage < stages; ++stage)
            Build("site", InteractionActionType::Lighthouse);
        Build("field", InteractionActionType::Pyramids);
        City("home").TryBuyUnit(UnitType::Warrior);
        Human().PrivatizeCity(City("rival2"), false, true, "", true);
        Human().FreeInfo() = {true, true, true};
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
        EXPECT_TRUE(ReadFile(SaveFile().string() + ".corrupt") == text);
    }
};

TEST_F(Save, ContinuingGivesBackTheGameThatWasSaved)
{
    const SessionData saved = PlayAndSave();
    const float income = Human().GetIncome();
    const std::optional<SessionData> restored = Continue();
    ASSERT_TRUE(restored);
    EXPECT_TRUE(IsSameSession(saved, *restored));

    EXPECT_EQ(Human().GetIncome(), income);
    EXPECT_FLOAT_EQ(Human().GetCurrencyCount(CurrencyType::Gold),
                    saved.AliveCivilizations[0].GoldCount + Human().FractionIncome().CalculateIncome())
        << "the step that the save was taken at pays its income";
    EXPECT_TRUE(Human().FreeInfo().NextUnitIsFree);
    EXPECT_EQ(Screens->SideNotices.size(), 2) << "the fire and the unfinished wonder";
    EXPECT_THAT(Screens->Notices, testing::IsEmpty());
}

TEST_F(Save, ASaveFromBeforeCitiesKeptTheirIncomeEffectsStillContinues)
{
    const SessionData saved = PlayAndSave();
    const std::regex effects(R"(,\s*"IncomeMultiplier":[^,]*,\s*"IsIncomeFrozen":\s*(true|false))");
    const std::string older = std::regex_replace(ReadFile(SaveFile()).value(), effects, "");
    ASSERT_EQ(older.find("Income"), std::string::npos);
    WriteFileAtomically(SaveFile(), older);
    EXPECT_TRUE(IsSameSession(saved, Continue().value()));
}

TEST_F(Save, TheSavedTerritoriesHoldEvenWhereGrowthWouldNowDrawThemOtherwise)
{
    SessionData saved = PlayAndSave();
    SerializableCivilization& rival = saved.AliveCivilizations[1];
    rival.Cities[0].Territory.resize(2);
    rival.Capital = rival.Cities[0];
    WriteSave(saved);
    EXPECT_TRUE(IsSameSession(saved, Continue().value()));
}

TEST_F(Save, CoinsInTheAirAreSaved)
{
    Screens->HoldsCoinsInFlight = true;
    const float gold = Human().GetCurrencyCount(CurrencyType::Gold);
    Human().AddCurrency(&City("home").Object(), CurrencyType::Gold, 7);
    EXPECT_FLOAT_EQ(PlayAndSave().AliveCivilizations[0].GoldCount, gold + 7);
}

TEST_F(Save, ABrokenPeaceStillBecomesWarInAContinuedGame)
{
    PlayAndSave();
    ASSERT_TRUE(Continue());
    Get<DiplomacyManager>().DeclareAWar(Rival(), Human());
    PlayRound();
    EXPECT_EQ(Get<DiplomacyManager>().GetDiplomacyStatus(Human(), Rival()), DiplomacyStatus::War);
}

TEST_F(Save, AFileThatIsNoSessionIsKeptAside)
{
    const std::string good = ToJson(PlayAndSave());
    const auto with = [&good](std::string_view field, std::string_view value) {
        std::string text = good;
        const size_t start = text.rfind(fmt::format("\"{}\":", field)) + field.size() + 3;
        return text.replace(start, text.find_first_of(",}", start) - start, value);
    };
    for (const std::string& text : {std::string("{}"), std::string("[1]"), good.substr(0, good.size() / 2),
                                    with("CurrentTurn", "\"one\""), with("CellType", "99"), with("GameMode", "-1")})
        ExpectRefused(text);
}

TEST_F(Save, ASessionThatContradictsItselfIsKeptAside)
{
    using S = SessionData&;
    const std::pair<const char*, void (*)(S)> damages[] = {
        {"no such map", [](S s) { s.MapType = MapType::Bay, s.MapIndex = 40; }},
        {"another map's hexes", [](S s) { s.MapType = MapType::Bay; }},
        {"a lost hex", [](S s) { s.HexesPairs.RemoveAtKey(s.HexesPairs.KeyAt(0)); }},
        {"an action as a building", [](S s) { s.HexesPairs.ValueAt(0).BuildingType = InteractionActionType::Looting; }},
        {"a camera that cannot move", [](S s) { s.CameraAreaData = {}; }},
        {"a warrior who shoots", [](S s) { s.Units[1].Info.AttackType = AttackType::Range; }},
        {"a negative turn", [](S s) { s.CurrentTurn = -1; }},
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
             const auto unit = std::ranges::find(s.Units, human, &SerializableUnit::CultureType);
             s.HexesPairs[unit->HexId].IsUnlocked = false;
         }},
        {"a unit of the defeated", [](S s) { s.Units[0].CultureType = FractionType::Aztec; }},
        {"a unit of no kind", [](S s) { s.Units[0].UnitType = s.Units[0].Info.UnitType = UnitType::Base; }},
        {"a home that is no city", [](S s) { s.Units[0].CityId = s.Units[0].HexId; }},
        {"endless sight", [](S s) { s.Units[0].Info.ViewRange = std::numeric_limits<int>::max(); }},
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
        SessionData damaged = good;
        damage(damaged);
        ExpectRefused(ToJson(damaged));
    }
    WriteSave(good);
    EXPECT_TRUE(Continue());
}

TEST_F(Save, TheGameGoesOnWhenItCannotBeSavedAndSaysSoEachTime)
{
    std::filesystem::remove(SaveFile());
    std::filesystem::create_directories(SaveFile() / "in the way");
    PlayRound(2);
    EXPECT_TRUE(Turns().IsHumanStepOpen());
    EXPECT_FALSE(Get<SaveManager>().IsLastSaveWritten());
    EXPECT_THAT(Screens->Notices, testing::Contains("SID_SAVE_FAILED").Times(2));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(SaveManager::GetSaveName())).Times(2));

    std::filesystem::remove_all(SaveFile());
    PlayRound();
    EXPECT_TRUE(Get<SaveManager>().IsLastSaveWritten());
    EXPECT_THAT(Screens->Notices, testing::Contains("SID_SAVE_FAILED").Times(2));
    EXPECT_TRUE(std::filesystem::is_regular_file(SaveFile()));
}

} // namespace
