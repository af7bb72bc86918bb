#include "civilisations/fraction/FractionIncome.h"
#include "civilisations/fraction/Player.h"
#include "civilisations/statuses/FractionStatuses.h"
#include "civilisations/technology/FractionProgress.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "framework/text/StringUtility.h"
#include "services/analytics/AnalyticsManager.h"
#include "session/analytics/AnalyticsEventTool.h"
#include "session/save/SameSession.h"
#include "session/save/SaveManager.h"
#include "session/turns/PlayersManager.h"
#include "support/RecordedAnalytics.h"
#include "support/TestGame.h"
#include "world/map/MapsContainer.h"

namespace {

/// No camp and no neutral city, so that the barbarians do nothing and a turn plays the same way twice.
constexpr const char* TWO_REALMS = R"(
    m  m:west  m@:home  m:east  m  m  m  m  m@:rival  m  m
    m  m       m        m       m  m@:colony  m  m  m  m
)";

class Resume : public TestGame {
protected:
    /// What the record leaves out, but the step's panels show.
    static std::string Figures()
    {
        const FractionProgress& progress = Human().Progress();
        return fmt::format("income {}, technologies {} of {}", Human().FractionIncome().CalculateIncome(),
                           progress.TechLimitLeft(), progress.TechLimitPerTurn());
    }
};

/// A player who leaves as a step opens and continues must find the game as if it had never been left: the step's
/// income paid, its upkeep charged, its statuses ticked and its wounds healed, each once.
TEST_F(Resume, LeavingAsAStepOpensChangesNothing)
{
    const struct {
        const char* Name;
        float Gold, Upkeep;
    } cases[] = {
        {"well off", 100, 1}, {"in debt", 1, 30}, // the army is hurt at the end of each step
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Start(TWO_REALMS, {.Gold = c.Gold});
        Human().PrivatizeCity(City("colony"), false, false, "", true);
        Unit& guard = Place(UnitType::Warrior, "east", Human());
        guard.SetMaintenance(c.Upkeep);
        guard.ApplyHealth(-5);
        Human().Statuses().AddStatus({FractionStatusType::GreatRuler, 5, "Ruler"});
        Human().Statuses().AddStatus({FractionStatusType::Starvation, 5, "Hunger"});
        PlayRound();

        // What world events and invading barbarians leave for the income of the step that opens next.
        bool hasStruck = false;
        Turns().PlayerEndStep.Subscribe(*this, [this, &hasStruck](Player& player) {
            if (&player == &Get<PlayersManager>().Neutral() && !std::exchange(hasStruck, true)) {
                City("home").SetIncomeMultiplier(3);
                City("colony").SetIncomeFreeze(true);
            }
        });
        PlayRound();
        const std::string save = ReadFile(SaveFile()).value();
        const SessionData played = SessionData::OfSession();
        const std::string figures = Figures();
        PlayRound();
        const SessionData nextSave = Get<SaveManager>().SessionData();

        WriteFileAtomically(SaveFile(), save);
        ASSERT_TRUE(Continue());
        EXPECT_TRUE(IsSameSession(played, SessionData::OfSession())) << "as the step opens";
        EXPECT_EQ(Figures(), figures);
        PlayRound();
        EXPECT_TRUE(IsSameSession(nextSave, Get<SaveManager>().SessionData())) << "at the next save";
    }
}

class Reported : public TestGame, public RecordedAnalytics {};

TEST_F(Reported, AContinuedGameAsItWasChosen)
{
    Start(TWO_REALMS, {.Cultures = {FractionType::China, FractionType::Greece}, .Rivals = AIType::Hard});
    PlayRound();
    Choices().Reset(); // as the menu does
    ASSERT_TRUE(Continue());
    EXPECT_EQ(Choices().SelectedCulture(), FractionType::China);

    Container::Bind<AnalyticsService>(*this);
    SceneObject::Create("Analytics").Add<AnalyticsManager>().Initialize();
    AnalyticsEventTool::SendGameEndEvent(Choices(), 2);
    EXPECT_THAT(Events, testing::Contains("game_end difficulty_hard=2"));
}

/// Nobody chooses the difficulty of the tutorial's rivals, so its game goes by the one that the menu holds.
TEST_F(Reported, TheTutorialsGameWithTheDifficultyThatTheMenuHolds)
{
    WriteSave(FromJson<SessionData>(Resources::Require(Settings().MapsContainer->TutorialMap.Self.File())));
    Choices().Reset(); // as the menu does
    const AIType held = Choices().SelectedDifficulty();
    ASSERT_NE(held, AIType::Passive);
    ASSERT_TRUE(Continue());
    ASSERT_EQ(Rival().Serialize().AIType, AIType::Passive);

    Container::Bind<AnalyticsService>(*this);
    SceneObject::Create("Analytics").Add<AnalyticsManager>().Initialize();
    AnalyticsEventTool::SendGameEndEvent(Choices(), 1);
    EXPECT_THAT(Events, testing::Contains("game_end difficulty_" + ToLower(EnumName(held)) + "=1"));
}

} // namespace
