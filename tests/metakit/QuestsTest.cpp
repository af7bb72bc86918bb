/*
 * Follows quests from being held in an item store, through counting and completion, to reward and
 * removal. A quest is an item of type QUEST in the same store whose coins it counts, so a reward
 * can itself start a new quest. Completion takes effect on a later step, not within the change
 * that causes it. Progress is saved apart from the store, which the fixture keeps through a
 * restart.
 */
#include "framework/storage/Persistence.h"
#include "metakit/KitTest.h"
#include "metakit/quests/QuestsController.h"

using testing::ElementsAre;

namespace {

class Quests : public KitTest {
protected:
    void Hold(std::initializer_list<const char*> questIds)
    {
        for (const char* id : questIds)
            _store.Add(Item{"QUEST", id, 1});
    }

    // Listeners are attached before BeginPlay, yet quests already held at that point are not
    // announced as added.
    QuestsController& Begin()
    {
        auto& quests = Make<QuestsController>();
        Record(quests.e_onQuestAdd, "added ");
        Record(quests.e_onQuestComplete, "completed ");
        Record(quests.e_onQuestRemove, "removed ");
        quests.BeginPlay(Sample<QuestsConfig>("Quests"), {&_store}, &_store,
                         Persistence::GetEncrypted(SaveKeys::QUESTS, QuestsSaveData{}));
        return quests;
    }

    void Record(CallbackList<const Quest&>& list, const std::string& what)
    {
        // The text is captured by value because the listener outlives this call.
        list.Subscribe(*this, [this, what](const Quest& quest) { _news.push_back(what + quest.IdWithoutPrefix()); });
    }

    static std::vector<int> ProgressOf(const QuestsController& quests)
    {
        std::vector<int> amounts;
        for (const auto& quest : quests.AllQuests())
            amounts.push_back(quest->state.progress.at(0).amount);
        return amounts;
    }

    ItemStore _store;
    std::vector<std::string> _news;
};

} // namespace

// After 40 coins in and 30 out, earning counts 40, spending 30, and hoarding the 10 still held.
// The gems touch none of them, nor does the coin added after EndPlay. An id without a definition
// is reported and skipped.
TEST_F(Quests, EachAimCountsItsOwnChangesUntilThePlayEnds)
{
    Hold({"earn", "spend", "hoard", "unknown"});
    QuestsController& quests = Begin();
    _store.Add({Coins(40), Gems(5)}, false);
    _store.Remove(Coins(30), true);
    quests.EndPlay();
    _store.Add(Coins(1));

    EXPECT_THAT(ProgressOf(quests), ElementsAre(40, 30, 10));
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to find the quest: QUEST_unknown"));
}

// The first claim fails because completion waits for the step. Once claimed, the quest lingers for
// a while: a repeated claim then reports an error, whereas after the removal it fails silently.
TEST_F(Quests, AQuestIsCompletedRewardedClaimedOnceAndRemoved)
{
    Hold({"earn"});
    QuestsController& quests = Begin();
    _store.Add(Coins(60));
    EXPECT_FALSE(quests.ClaimReward("QUEST_earn"));
    EXPECT_EQ(quests.GetCompletedQuestsAmount(), 0);
    Step();
    EXPECT_EQ(quests.GetCompletedQuestsAmount(), 1);
    EXPECT_THAT(ProgressOf(quests), ElementsAre(60)) << "the reward is a quest that starts from the coins held";

    EXPECT_EQ(quests.ClaimReward("QUEST_earn"), std::vector{Gems(3)});
    EXPECT_FALSE(quests.ClaimReward("QUEST_earn"));
    Wait(1);
    EXPECT_EQ(quests.GetCompletedQuestsAmount(), 0);
    EXPECT_FALSE(quests.ClaimReward("QUEST_earn"));
    EXPECT_THAT(_news, ElementsAre("completed earn", "added hoard", "removed earn"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Reward already claimed! QUEST_earn"));
}

// Spend and hoard share the top priority, so list order decides. The second argument leaves one
// quest out. With true a completed quest comes first, and if that one is left out the choice falls
// back to the usual order.
TEST_F(Quests, TheMostRelevantIsTheFirstOfTheHighestPriority)
{
    Hold({"earn", "spend", "hoard"});
    QuestsController& quests = Begin();
    EXPECT_EQ(quests.GetMostRelevantQuest(false)->Id(), "QUEST_spend");
    EXPECT_EQ(quests.GetMostRelevantQuest(false, "QUEST_spend")->Id(), "QUEST_hoard");

    _store.Add(Coins(60));
    Step();
    EXPECT_EQ(quests.GetMostRelevantQuest(false)->Id(), "QUEST_spend");
    EXPECT_EQ(quests.GetMostRelevantQuest(true)->Id(), "QUEST_earn");
    EXPECT_EQ(quests.GetMostRelevantQuest(true, "QUEST_earn")->Id(), "QUEST_spend");
}

TEST_F(Quests, ProgressTargetsAndRewardsSurviveARestart)
{
    Hold({"earn", "spend"});
    QuestsController& before = Begin();
    _store.Add(Coins(60));
    _store.Remove(Coins(25), true);
    Step();
    before.Save();
    const QuestsSaveData saved = before.GetDataForSave();

    Restart();
    // Another seed would draw other targets, so equal data proves that they were loaded. The hoard
    // amount of 1 shows that the reward was not granted again.
    Random::Seed(2);
    QuestsController& after = Begin();
    Step();
    EXPECT_EQ(after.GetDataForSave(), saved);
    EXPECT_EQ(_store.Get("QUEST", "hoard")->amount, 1);

    Damage(SaveKeys::QUESTS);
    Restart();
    // The store still holds all three quests, so they return without their record and begin at 0.
    EXPECT_THAT(ProgressOf(Begin()), ElementsAre(0, 0, 0));
}

// The amount is the lowest target and the maximum is exclusive, so 5 to 8 never gives 8.
TEST_F(Quests, ATargetIsDrawnShortOfItsUpperEnd)
{
    std::set<int> targets;
    for (int i = 0; i < 100; ++i)
        targets.insert(QuestState::From({.requirements = {Coins(5, 8)}}).progress[0].max);
    EXPECT_THAT(targets, ElementsAre(5, 6, 7));
}
