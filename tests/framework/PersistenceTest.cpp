/*
 * Tests values kept in the preferences: a tally of visiting hours and entries stored in scrambled
 * form. Many tests write raw text under a key first and then read it back through Persistence, to
 * show which source wins and what a damaged one turns into. Visit drives the tally by setting the
 * wall clock.
 */
#include "framework/storage/Persistence.h"
#include "engine/core/Preferences.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono;

class StoredValues : public EngineTest {
protected:
    /// Comes back that long after the first visit, and counts it for the hour.
    static void Visit(minutes later, int hour)
    {
        // The clock decides whether enough time has passed since the last visit; the hour to be
        // counted is passed separately and need not agree with it.
        Time::SetWall(sys_days{2030y / January / 10} + later);
        Persistence::AddVisitedTime(floor<days>(LocalNow()) + hours{hour});
    }
};

TEST_F(StoredValues, VisitsCountHalfAnHourApartAndTheEarlierHourWinsATie)
{
    // 11 is the answer while no visit has been counted.
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 11);
    Visit(0min, 20);
    Visit(10min, 9);
    Visit(29min, 9);
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 20);
    // The visits at 10 and 29 come too soon and must not restart the half hour, or this one at 31
    // would be skipped too. Hours 20 and 9 now have one count each, and the smaller hour wins.
    Visit(31min, 9);
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 9);
}

TEST_F(StoredValues, DamagedVisitsCountAsNone)
{
    minutes later{0};
    for (const char* damaged : {R"({"visitedTimes":[5,1]})", R"({"visitedTimes":[]})", "{"}) {
        Preferences::SetString(SaveKeys::VISITED_TIME, damaged);
        EXPECT_EQ(Persistence::GetMostVisitedTime(), 11) << damaged;
        // Moving on by an hour each round keeps the half-hour rule from swallowing the visit.
        Visit(later += 1h, 23);
        EXPECT_EQ(Persistence::GetMostVisitedTime(), 23) << damaged;
    }
}

TEST_F(StoredValues, APlainValueComesFirstUntilItIsSavedOrUnlessItIsDamaged)
{
    Preferences::SetString("Score", "3");
    EXPECT_EQ(Persistence::GetEncrypted("Score", -1), 3);
    Persistence::SaveEncrypted("Score", 7);
    // Saving removes the plain entry, which would otherwise keep hiding the new value.
    EXPECT_FALSE(Preferences::HasKey("Score"));

    Restart();
    Preferences::SetString("Score", "{");
    // The plain text cannot be parsed, so reading falls through to the 7 saved before the restart.
    EXPECT_EQ(Persistence::GetEncrypted("Score", -1), 7);

    // With the scrambled entry damaged as well, the caller's default is what remains.
    Preferences::SetString("Score_cr", "?!");
    EXPECT_EQ(Persistence::GetEncrypted("Score", -1), -1);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(StoredValues, AScrambledValueIsUnreadableTextThatComesBackWholeForThisInstallOnly)
{
    const std::string motto = "Şehir 城 ✓";
    Persistence::SaveEncrypted("Motto", motto);
    const std::string stored = Preferences::GetString("Motto_cr");
    EXPECT_THAT(stored, testing::MatchesRegex("[A-Za-z0-9+/]+=*"));
    EXPECT_EQ(Persistence::GetEncrypted<std::string>("Motto", ""), motto);

    // The stored text depends on this key. Once the key is gone the text can't be read back, so
    // the default is returned and one error is logged.
    Preferences::DeleteKey(SaveKeys::USER_KEY);
    EXPECT_EQ(Persistence::GetEncrypted<std::string>("Motto", "lost"), "lost");
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(StoredValues, ALastVisitThatCannotBeReadCountsTheNextOneAtOnce)
{
    Preferences::SetString(SaveKeys::LAST_ACTIVE_TIME, "yesterday");
    // Were this visit skipped because of the unreadable time, hour 5 would have no count and could
    // not be the answer.
    Visit(0min, 5);
    Visit(5min, 6);
    EXPECT_EQ(Persistence::GetMostVisitedTime(), 5);
}

} // namespace
