/*
 * Covers identifiers, per-owner routines, random ranges, rounding and coloured text. Most checks
 * call static functions directly; the routine test alone needs simulated time to pass. Random
 * results are tested by repeated draws, which assert either a rule that holds for each draw or a
 * tolerance wide enough that chance will not break it.
 */
#include "framework/text/StringUtility.h"
#include "framework/utilities/ChanceUtility.h"
#include "framework/utilities/CoroutineSupprot.h"
#include "framework/utilities/IDManager.h"
#include "framework/utilities/IntTool.h"
#include "framework/utilities/MinMaxValue.h"
#include "support/EngineTest.h"

#include <set>

using testing::ElementsAre;

namespace {

using GameUtilities = EngineTest;

// The entry is taken by value because the routine resumes long after the call, when a reference to
// a temporary would dangle. The diary is only pointed to, so it must outlive the wait.
Routine Note(float seconds, std::string entry, std::vector<std::string>* diary)
{
    co_await Seconds{seconds};
    diary->push_back(std::move(entry));
}

} // namespace

TEST_F(GameUtilities, IdentifiersBeginAtZerosAndAreNeverHandedOutTwice)
{
    EXPECT_EQ(IDManager::GetUniqueInstanceID(), "00000");
    // Registering the same identifier twice must be harmless.
    IDManager::AddID("31337");
    IDManager::AddID("31337");
    std::set<std::string> handedOut{"00000", "31337"};
    for (int i = 0; i < 300; ++i) {
        const std::string id = IDManager::GetUniqueInstanceID();
        EXPECT_EQ(id.size(), 5U);
        EXPECT_EQ(id.find_first_not_of("0123456789"), std::string::npos);
        // The set starts with the two identifiers already taken, so a repeat of either of those or
        // of an earlier result makes the insertion fail.
        EXPECT_TRUE(handedOut.insert(id).second) << id;
    }

    IDManager::Clear();
    IDManager::AddID("00000");
    EXPECT_NE(IDManager::GetUniqueInstanceID(), "00000");
}

TEST_F(GameUtilities, EachOwnerHasOneSupportRoutineAtATime)
{
    std::vector<std::string> diary;
    // Owners are told apart by address, so the equal values do not matter, but these must be two
    // separate variables.
    const int first = 0;
    const int second = 0;
    CoroutineSupprot::StartSupportCoroutine(&first, Note(0.5F, "replaced", &diary));
    CoroutineSupprot::StartSupportCoroutine(&first, Note(0.5F, "first", &diary));
    CoroutineSupprot::StartSupportCoroutine(&second, Note(0.2F, "stopped", &diary));
    CoroutineSupprot::StopSupprotCoroutine(&second);
    // Stopping an owner that has nothing running must do nothing, and it must not prevent a later
    // start.
    CoroutineSupprot::StopSupprotCoroutine(&second);
    CoroutineSupprot::StartSupportCoroutine(&second, Note(0.1F, "second", &diary));
    Wait(1);
    // The order follows the delays: "second" after 0.1, "first" after 0.5. "replaced" and
    // "stopped" would show up here if their routines had survived.
    EXPECT_THAT(diary, ElementsAre("second", "first"));
}

TEST_F(GameUtilities, ChancesAndRangesKeepTheirEnds)
{
    int never = 0;
    int always = 0;
    int half = 0;
    std::set<int> wholes;
    for (int i = 0; i < 2000; ++i) {
        never += ChanceUtility::ChanceOf(0) ? 1 : 0;
        always += ChanceUtility::ChanceOf(100) ? 1 : 0;
        half += ChanceUtility::ChanceOf(50) ? 1 : 0;
        wholes.insert(MinMaxValue{1, 3}.Value());
        EXPECT_EQ((MinMaxValue{3, 3}.Value()), 3);
        EXPECT_TRUE((MinMaxFloatValue{0.5F, 1}.InRange(MinMaxFloatValue{0.5F, 1}.Value())));
    }
    EXPECT_EQ(never, 0);
    EXPECT_EQ(always, 2000);
    // The standard deviation for 2000 even chances is about 22, so 150 leaves more than six of
    // them on either side.
    EXPECT_NEAR(half, 1000, 150);
    EXPECT_THAT(wholes, ElementsAre(1, 2, 3));
    // Count is 0 for a range whose ends are equal, although Value still yields 3 from it.
    EXPECT_EQ((MinMaxValue{3, 3}.Count()), 0);
    EXPECT_FALSE((MinMaxFloatValue{0.5F, 1}.InRange(1.01F)));

    EXPECT_EQ(IntTool::Round(17, 5), 15);
    // Rounding down would give -20 here.
    EXPECT_EQ(IntTool::Round(-17, 5), -15);
}

TEST_F(GameUtilities, ColouredTextCarriesAllFourChannels)
{
    EXPECT_EQ(StringUtility::GetColoredString("Rome", {1, 0, 0, 1}), "<color=#FF0000FF>Rome</color>");
    // An alpha of 0.5 is 127.5 of 255 and is rounded up to 128, hexadecimal 80. The bold tags go
    // outside the colour.
    EXPECT_EQ(StringUtility::GetColoredString("12", {0, 1, 0, 0.5F}, true), "<b><color=#00FF0080>12</color></b>");
}
