/*
 * Checks when events come, what each answer to them does and how they survive a save. Most tests
 * set fields of the event assets, start a small map, bring an event up with Raise and answer it
 * through OnFinishAds or Decline, then look at the realm. StepStarts ties these together: it
 * counts how often the manager let the step begin, which an open event must hold back. The fixture
 * for three worlds plays real rounds instead and gathers the rolled events that were shown.
 */
#include "civilisations/fraction/Player.h"
#include "civilisations/statuses/FractionStatuses.h"
#include "civilisations/statuses/StatusKinds.h"
#include "civilisations/wonders/MiracleController.h"
#include "engine/core/Files.h"
#include "session/events/EventManager.h"
#include "session/events/EventsSettings.h"
#include "session/events/NaturalDisasters.h"
#include "session/events/NegativeEvents.h"
#include "session/events/PositiveEvents.h"
#include "session/tutorial/TutorialData.h"
#include "session/tutorial/TutorialSettings.h"
#include "support/RealmTest.h"
#include "world/hexes/HexNeighbor.h"

#include <regex>

namespace {

/// A home with a single farm, which is its only coast and the only land that a disaster can hit.
constexpr const char* COAST = "M m@:home m+Farm:farm .:bay m m:ruins m m:post m@:rival m:rivalEast";

class Events : public RealmTest {
protected:
    // Gives the asset itself by its short name, so a field changed through it is what the game
    // reads afterwards.
    static GameEvent& Event(const std::string& name) { return Asset<GameEvent>("events/" + name); }
    static EventManager& Manager() { return Get<EventManager>(); }

    /// Brings the event up as the turn loop would, and counts how often it lets the step start.
    bool Raise(const std::string& name)
    {
        // Counting starts afresh for each event, so that a step started by an earlier one cannot
        // satisfy the wait in Decline.
        StepStarts = 0;
        Manager().AddRequiredEvent(Event(name));
        Manager().PlayerStartStep(Human().Player(), [this](Player&) { ++StepStarts; });
        // False means that the manager passed over the event and put nothing on the screen.
        return Screens->Event.has_value();
    }
    void Decline()
    {
        // The slot is emptied before Cancel runs, and value() throws if no event is up. The
        // consequences may take time to play out, hence the wait of up to 5 for the step to start.
        std::exchange(Screens->Event, std::nullopt).value().Cancel();
        WaitUntil([this] { return StepStarts > 0; }, 5);
    }

    int StepStarts = 0;
};

} // namespace

TEST_F(Events, ComeAtTheirIntervalAndNeverThriceOfAKind)
{
    // The settings take just the address of the preset, so it has to live as long as events are
    // rolled. With a single event of each kind, the sign of the draw is all that varies.
    const EventsPresset preset{{&Event("FreeUnit")}, {&Event("Riot")}};
    Settings().EventsSettings->_pressets = {&preset};
    // Equal ends make the interval exactly two steps, so events are due on the even steps: 2, 4,
    // up to 80.
    Settings().EventsSettings->TurnsLimit = {2, 2};
    Start(THREE_CITIES, {.HasEvents = true});

    int luck = 0;
    for (int step = 1; step <= 80; ++step) {
        Manager().PlayerStartStep(Human().Player(), [](Player&) {});
        ASSERT_EQ(Screens->Event.has_value(), step % 2 == 0);
        if (Screens->Event) {
            // Only the bad event can be paid off, so NegativeApply tells the kinds apart. After
            // two good ones luck is 2, and a third in a row would make it 3 and fail; the next has
            // to be bad.
            luck += Screens->Event->NegativeApply ? -1 : 1;
            EXPECT_LE(std::abs(luck), 2);
            // Moves on without an answer, as the next, odd step must find the screen empty.
            Manager().MoveStep();
        }
    }
}

TEST_F(Events, EveryAnswerStartsTheStepExactlyOnce)
{
    enum class Answer { Ad, Gold, Decline };
    for (const GameEvent* listed : Settings().EventsSettings->AllEvents) {
        // Event puts the folder in front again, so it is cut off here.
        const std::string name = Assets::NameOf(listed).substr(std::string_view("events/").size());
        for (const Answer answer : {Answer::Ad, Answer::Gold, Answer::Decline}) {
            const auto* disaster = dynamic_cast<const NegativeGameEvent*>(listed);
            // Paying with gold is an answer to disasters alone; a gift has nothing to pay off.
            if (answer == Answer::Gold && !disaster)
                continue;
            SCOPED_TRACE(fmt::format("{}, answer {}", name, static_cast<int>(answer)));
            // A new game for each answer keeps the sums below simple: they start from 100 gold and
            // one warrior. The map has a coast, a city and a unit, so that the listed events find
            // a target.
            Start(".:bay m:west m@:home m m m m m@:rival m", {.Gold = 100});
            Place(UnitType::Warrior, "west", Human());
            ASSERT_TRUE(Raise(name));
            Event(name).OnFinishAds(false);
            ASSERT_EQ(StepStarts, 0) << "an ad closed early answers nothing";

            // For gold, the action is copied before it is called, since answering clears
            // Screens->Event and would otherwise destroy the function while it runs.
            if (answer == Answer::Ad)
                Event(name).OnFinishAds(true);
            else if (answer == Answer::Gold)
                std::function(Screens->Event->NegativeApply)();
            else
                Decline();
            // Waits on after the answer, so that a late second start would be counted too.
            Wait(2);
            EXPECT_EQ(StepStarts, 1);
            EXPECT_FALSE(Screens->Event);
            if (disaster && answer != Answer::Decline) {
                // An answered disaster changes the gold by its own sum and nothing else: the ad
                // adds the reward to the 100, and paying takes the cost from it. The warrior must
                // be left alive either way.
                EXPECT_EQ(Gold(),
                          answer == Answer::Ad ? 100 + disaster->GetRewardMoney() : 100 - disaster->GetSolveCost());
                EXPECT_EQ(Human().Army().size(), 1);
            }
        }
    }
}

TEST_F(Events, SumsAreRoundSharesOfTheIncomeWithAFloor)
{
    auto& riot = Asset<RiotEvent>("events/Riot");
    riot.SolveCostPercent = 300;
    riot.RewardMoneyBonusPercent = 200;
    Settings().EventsSettings->DefaultGoldReward = 25;
    // Sums are cut down to a multiple of five. An income of 12 gives a cost of 36, cut to 35, and
    // a reward of 24, cut to 20. An income of 2 gives a cost of 6, cut to 5, and a reward of 4,
    // which would be cut to nothing, so the default of 25 takes its place. The default is no
    // minimum otherwise, as the 20 shows.
    for (const auto& [income, cost, reward] : {std::tuple{12, 35, 20}, {2, 5, 25}}) {
        Settings().CitiesSettings->StartIncome = income;
        Start(THREE_CITIES);
        EXPECT_EQ(riot.GetSolveCost(), cost);
        EXPECT_EQ(riot.GetRewardMoney(), reward);
    }
}

TEST_F(Events, GiftsComeWithTheAd)
{
    // The numbers expected below rest on an income of 4: doubled it is 8, tripled 12, and a gift
    // of 300 percent is 12, cut down to 10 gold.
    Asset<GoldenAgeEvent>("events/GoldenAge").IncomeMultiplier = 2;
    Asset<CityDoubleIncomeEvent>("events/CityDoubleIncome").IncomeMutiplier = 3;
    Asset<ResourceGift>("events/ResourceGift").GiftPercent = 300;
    Asset<GreatCommanderEvent>("events/GreatCommander").UnitsCount = 2;
    Asset<GreatScientistEvent>("events/GreatScientist")._miracles = {&Entry(Action::GreatLibrary)};
    // The wonder takes seven stages, yet the gift has to work at once. A raised technology limit
    // with the gold still at 0 shows that it was finished and not charged for.
    Asset<HexUpgradeFeature>("wonders/GreatLibrary").BuildsCount = 7;

    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"FreeImprovment", [] { return Human().FreeInfo().NextBuildingIsFree; }},
        {"FreeTechnology", [] { return Human().FreeInfo().NextTechIsFree; }},
        {"FreeUnit", [] { return Human().FreeInfo().NextUnitIsFree; }},
        {"GoldenAge", [] { return Human().GetIncome() == 8; }},
        {"CityDoubleIncome", [] { return Human().GetIncome() == 12; }},
        {"ResourceGift", [] { return Gold() == 10; }},
        {"GreatRuler", [] { return Human().Statuses().HasStatus(FractionStatusType::GreatRuler); }},
        {"GreatCommander", [] { return Human().Army().size() == 2; }},
        {"GreatScientist", [] { return Human().Progress().TechLimitPerTurn() > 1 && Gold() == 0; }},
    };
    for (const auto& [name, isGiven] : cases) {
        Start(THREE_CITIES);
        ASSERT_TRUE(Raise(name)) << name;
        // Checked before the ad as well, so that a condition that holds from the start cannot pass
        // for a gift.
        EXPECT_FALSE(isGiven()) << name;
        Event(name).OnFinishAds(true);
        EXPECT_TRUE(isGiven()) << name;
    }
}

TEST_F(Events, RefusalsHaveTheirConsequencesBeforeTheStepStarts)
{
    Asset<DarkAgeEvent>("events/DarkAge").IncomeMultiplier = 0.5F;
    Asset<BarbariansEvent>("events/Barbarians").UnitsCount = 2;
    Asset<GreatCommanderEvent>("events/GreatCommander").UnitsCount = 2;
    Asset<TornadoEvent>("events/Tornado").Damage = 3;
    // Set before the warrior is placed. Of these 9 points UnitDamage leaves 5, and the tornado
    // with its damage of 3 leaves 6.
    Asset<UnitSettings>("units/Warrior").Info.Health = 9;
    // A wrecked farm needs both signs: ruined ground in place of the building, and the trace of
    // the very disaster that was declined.
    const auto wrecked = [this](HexEffectType trace) {
        return BuildingOn("farm") == Action::DestroyedGround && Shows("farm", trace);
    };
    const auto has = [](FractionStatusType status) { return Human().Statuses().HasStatus(status); };

    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"DarkAge", [] { return Human().GetIncome() == 2; }},
        {"Riot", [] { return Human().GetIncome() == 0; }},
        {"Fire", [&] { return Shows("home", HexEffectType::Fire); }},
        {"Plague", [&] { return has(FractionStatusType::Plague); }},
        {"Starvation", [&] { return has(FractionStatusType::Starvation); }},
        {"UnitDamage", [] { return Health(*Human().Army().at(0)) == 5; }},
        {"UnitDie", [] { return Human().Army().empty(); }},
        {"Barbarians", [&] { return Barbarians().Army().size() == 1 && !Hex("home").IsOccupated(); }},
        {"Tornado", [&] { return wrecked(HexEffectType::Tornado) && Health(*Human().Army().at(0)) == 6; }},
        {"Eruption", [&] { return wrecked(HexEffectType::Volcano) && Human().Army().empty(); }},
        {"Tsunami", [&] { return wrecked(HexEffectType::Water) && Human().Army().empty(); }},
        {"GreatCommander", [] { return Rival().Army().size() == 2; }},
    };
    for (const auto& [name, hasHappened] : cases) {
        Start(COAST);
        // Standing on the farm puts the warrior in the way of the tornado, the eruption and the
        // tsunami, and gives the events that strike a unit their target.
        Place(UnitType::Warrior, "farm", Human());
        ASSERT_TRUE(Raise(name)) << name;
        // Returns once the step has started, and nothing waits after it, so a consequence that
        // came later would be missed below.
        Decline();
        EXPECT_TRUE(hasHappened()) << name;
    }
}

TEST_F(Events, RaidersCountTheCityAsLandButNeverStandInIt)
{
    // The number of units is not the number of raiders. One unit is used up by the city itself and
    // nobody appears; three leave two raiders beside it; four bring in the whole next pair of
    // hexes, which makes four raiders.
    const struct {
        int units;
        std::vector<std::string> raided;
    } cases[] = {
        {1, {}},
        {3, {"west", "east"}},
        {4, {"farWest", "west", "east", "farEast"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.units);
        Asset<BarbariansEvent>("events/Barbarians").UnitsCount = c.units;
        Start(THREE_CITIES);
        ASSERT_TRUE(Raise("Barbarians"));
        Decline();
        std::vector<std::string> raided;
        // The marks go from west to east, the order in which the expected lists are written,
        // because the vectors are compared in order.
        for (const char* mark : {"farWest", "west", "home", "east", "farEast"}) {
            if (Hex(mark).IsOccupated())
                raided.emplace_back(mark);
        }
        EXPECT_EQ(raided, c.raided);
        // Equal sizes rule out a raider on a hex that has no mark.
        EXPECT_EQ(Barbarians().Army().size(), c.raided.size());
    }
}

TEST_F(Events, AllTheLavaHasLandedWhenTheEruptionEnds)
{
    Start("m+Farm:far m+Farm:near m@:home M m m m m@:rival");
    Action farAtStepStart{};
    Manager().AddRequiredEvent(Event("Eruption"));
    // Raise is not used, because the far farm has to be looked at inside the callback: by the time
    // Decline returns, lava that landed too late could have come down. StepStarts is still
    // counted, as Decline waits for it.
    Manager().PlayerStartStep(Human().Player(), [&](Player&) {
        ++StepStarts;
        farAtStepStart = BuildingOn("far");
    });
    Decline();
    EXPECT_EQ(farAtStepStart, Action::DestroyedGround);
    EXPECT_TRUE(Shows("far", HexEffectType::PuddleVolcano));
}

TEST_F(Events, ADeclinedWonderGoesToTheRival)
{
    // With a single wonder on the list, the rival's gain leaves nothing to offer, so the second
    // Raise finds no target.
    Asset<GreatScientistEvent>("events/GreatScientist")._miracles = {&Entry(Action::GreatLibrary)};
    Start(THREE_CITIES);
    ASSERT_TRUE(Raise("GreatScientist"));
    Decline();
    EXPECT_EQ(Get<MiracleController>().GetMiracleOwner(Action::GreatLibrary), &Rival());
    EXPECT_FALSE(Raise("GreatScientist")) << "no wonder is left";
}

TEST_F(Events, OneWithoutATargetIsSkipped)
{
    // No coast, no farm and no army here, so the disasters have nothing to strike.
    Start("M m@:home M m m m@:rival");
    for (const char* name : {"Eruption", "Tornado", "Tsunami", "UnitDie", "Starvation", "GreatScientist"}) {
        EXPECT_FALSE(Raise(name)) << name;
        // The step has to start even though no event is shown, or the turn would wait for an
        // answer that nobody can give.
        EXPECT_EQ(StepStarts, 1) << name;
    }
}

TEST_F(Events, RuinsGiveUpOneSecretAtATime)
{
    Settings().EventsSettings->RuinsEvents = {&Event("MapOpen")};
    Asset<MapOpen>("events/MapOpen").UnlockRange = 1;
    Start("m@:home m m m m m m?:first m:beside m m?:second m m m m@:rival", {.HasFog = true});
    // Both ruins are reached before anything is answered. The second must not push out the first,
    // nor be used up by its answer.
    Manager().ShowRuins(Hex("first").HexCreator());
    Manager().ShowRuins(Hex("second").HexCreator());

    // The step's end can overtake the answer.
    Raise("Riot");
    // The step starts although the ruins are still unanswered. What is on the screen has no price,
    // so it is still their event and not the riot.
    EXPECT_EQ(StepStarts, 1);
    EXPECT_FALSE(Screens->Event->NegativeApply);

    Event("MapOpen").OnFinishAds(true);
    EXPECT_EQ(BuildingOn("first"), Action::None);
    EXPECT_EQ(BuildingOn("second"), Action::Ruins);
    // With a range of 1 the answer opens the hex beside the first ruins but leaves the second in
    // the fog.
    EXPECT_TRUE(Hex("beside").HexNeighbor().IsUnlocked());
    EXPECT_FALSE(Hex("second").HexNeighbor().IsUnlocked());
    // Still one: the answer to ruins starts no step of its own, since the step is already under
    // way.
    EXPECT_EQ(StepStarts, 1);
}

TEST_F(Events, AnsweredRuinsPutOffTheNextRolledEvent)
{
    const EventsPresset preset{{&Event("FreeUnit")}, {&Event("Riot")}};
    Settings().EventsSettings->_pressets = {&preset};
    Settings().EventsSettings->TurnsLimit = {2, 2};
    Settings().EventsSettings->RuinsEvents = {&Event("MapOpen")};
    Start("m@:home m m m?:ruins m m m@:rival", {.HasEvents = true});
    // Opens one step, tells whether an event came with it, and moves past that event so that the
    // next call starts clean.
    const auto rolls = [this] {
        Manager().PlayerStartStep(Human().Player(), [](Player&) {});
        const bool hasEvent = Screens->Event.has_value();
        if (hasEvent)
            Manager().MoveStep();
        return hasEvent;
    };

    // The first step leaves one to go, so the event would be due on the second. Answering the
    // ruins sets the count back to two, and the event comes on the third.
    EXPECT_FALSE(rolls());
    Manager().ShowRuins(Hex("ruins").HexCreator());
    Event("MapOpen").OnFinishAds(true);
    EXPECT_FALSE(rolls()) << "the countdown began again with the ruins";
    EXPECT_TRUE(rolls());
}

/// Three worlds, each with events of its own, that come every other step.
class EventsOfThreeWorlds : public Events {
protected:
    // Runs after the members are set up, so the addresses of the three worlds are good by now, and
    // before any test calls Start.
    EventsOfThreeWorlds()
    {
        Settings().EventsSettings->_pressets = {&_worlds[0], &_worlds[1], &_worlds[2]};
        Settings().EventsSettings->RuinsEvents = {&Event("MapOpen")};
        Settings().EventsSettings->TurnsLimit = {2, 2};
    }

    static constexpr const char* RUINS = "m@:home m:beside m?:ruins m m m@:rival";

    /// A rolled event, as the human met it.
    struct Met {
        int Turn = 0;
        int World = 0;
        bool IsGood = false;
    };

    /// Plays a round, and tells of the rolled event that came on its way, if any.
    std::vector<Met> PlayRoundAndSee()
    {
        PlayRound();
        std::vector<Met> met;
        // Taking the list out leaves it empty, so each round reports its own events and none
        // twice.
        for (const GameEvent* event : std::exchange(Screens->EventsShown, {})) {
            // No event is shared between the worlds, so the event alone tells which world it came
            // from. The one from the ruins is in none of them and is left out.
            const auto world = std::ranges::find_if(_worlds, [event](const EventsPresset& world) {
                return world.PositiveEvents[0] == event || world.NegativeEvents[0] == event;
            });
            if (world != std::end(_worlds)) {
                met.push_back({Turns().CurrentTurn(), static_cast<int>(world - std::begin(_worlds)),
                               dynamic_cast<const PositiveGameEvent*>(event) != nullptr});
            }
        }
        return met;
    }

private:
    const EventsPresset _worlds[3]{{{&Event("FreeUnit")}, {&Event("Riot")}},
                                   {{&Event("FreeTechnology")}, {&Event("DarkAge")}},
                                   {{&Event("GoldenAge")}, {&Event("Fire")}}};
};

/// A player who leaves the game at every step must meet the world's events exactly when and as often as one who plays
/// straight through: on the step that the countdown comes to, put off by the ruins, from the world that the game was
/// dealt, and never more than two of a kind ahead of the other.
TEST_F(EventsOfThreeWorlds, LeavingTheGameAtEveryStepChangesNothingAboutThem)
{
    constexpr int RUINS_TURN = 1; // which puts off the event due the step after
    constexpr int LAST_TURN = 40;
    Start(RUINS, {.Gold = 1000, .HasEvents = true});
    std::vector<Met> met;
    for (int turn = 0; turn < LAST_TURN; ++turn) {
        // The warrior walks into the ruins during this round, and the countdown begins again
        // there.
        if (turn == RUINS_TURN)
            ASSERT_TRUE(Place(UnitType::Warrior, "beside", Human()).SetDestionation(Hex("ruins")));
        std::ranges::copy(PlayRoundAndSee(), std::back_inserter(met));
        ASSERT_TRUE(Continue());
    }

    std::vector<int> turns;
    for (const Met& event : met)
        turns.push_back(event.Turn);
    std::vector<int> due;
    // The first event is due on turn 3 instead of 2, and then every other turn up to 39. Comparing
    // whole lists catches an event that is missing, doubled or late.
    for (int turn = RUINS_TURN + 2; turn <= LAST_TURN; turn += 2)
        due.push_back(turn);
    EXPECT_EQ(turns, due);
    int luck = 0;
    for (const Met& event : met) {
        EXPECT_EQ(event.World, met.at(0).World) << "turn " << event.Turn;
        luck += event.IsGood ? 1 : -1;
        EXPECT_LE(std::abs(luck), 2) << "turn " << event.Turn;
    }
}

/// A save without a countdown of its own continues with a full one, and keeps it from then on.
TEST_F(EventsOfThreeWorlds, ASaveWithoutACountdownGetsAFullOne)
{
    const struct {
        const char* Name;
        bool IsTutorial;
        size_t EventsBefore;
    } cases[] = {
        {"a save from before the countdown was kept", false, 1},
        {"the tutorial's game, continued once the tutorial is over", true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Settings().TutorialSettings->SkipTutorial = !c.IsTutorial;
        TutorialData{.GameIsInitialized = true}.Save();
        Start(RUINS, {.Gold = 1000, .HasEvents = true});
        // Without the tutorial, the three rounds hold one event, on turn 2, and the next would
        // come on turn 4. During the tutorial none come.
        size_t eventsBefore = 0;
        for (int turn = 1; turn <= 3; ++turn) {
            eventsBefore += PlayRoundAndSee().size();
            ASSERT_TRUE(Continue());
        }
        EXPECT_EQ(eventsBefore, c.EventsBefore) << "one is due every other step";

        if (c.IsTutorial) {
            TutorialData{.GameIsInitialized = true, .IsCompleted = true}.Save();
        } else {
            // The pattern takes the comma in front along, so that the text stays valid JSON, and
            // stops at the first closing brace, so it relies on EventsData holding no nested
            // object. The check below fails if nothing was cut.
            const std::regex events(R"(,\s*"EventsData":\s*\{[^}]*\})");
            const std::string older = std::regex_replace(ReadFile(SaveFile()).value(), events, "");
            ASSERT_EQ(older.find("Events"), std::string::npos);
            WriteFileAtomically(SaveFile(), older);
        }
        ASSERT_TRUE(Continue());
        // A kept countdown would bring the event in this round, so an empty one shows that the
        // count began again at two. If the next Continue reset it once more, the round after that
        // would be empty too.
        EXPECT_THAT(PlayRoundAndSee(), testing::IsEmpty());
        ASSERT_TRUE(Continue());
        EXPECT_THAT(PlayRoundAndSee(), testing::SizeIs(1));
    }
}
