/*
 * Covers random rewards drawn by weight, and the slots in which a player's boxes wait, open and
 * are claimed. The loot box tests launch the game repeatedly, each time with a chosen clock and
 * perhaps an edited asset, to see what the saved store makes of the change. The sample store has
 * three slots, and slot 0 is taken by a supply box that the asset itself provides.
 */
#include "metakit/KitTest.h"
#include "metakit/loot/LootBoxController.h"

#include <climits>

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum LootBoxData::EState;

namespace {

constexpr WallTime MORNING = std::chrono::sys_days{std::chrono::year{2030} / 5 / 1} + 8h;

class Gacha : public KitTest {
protected:
    Gacha() { _gacha.Init(Sample<GachaConfigSO>("Gacha")); }

    // Opens a box built by hand, with no asset or controller involved, so that odd reward lists
    // can be tried.
    static std::vector<Item> Draw(std::vector<GachaItem> rewards)
    {
        GachaBox box;
        box.InitBoxWithData({"box", std::move(rewards)});
        return box.OpenBox(1);
    }

    GACHA& _gacha = Make<GACHA>();
};

class LootBoxes : public KitTest {
protected:
    /// Starts the game anew, perhaps after an update has changed the asset.
    LootBoxController& Launch(WallTime now, const std::function<void(LootBoxConfigSO&)>& update = {})
    {
        Restart();
        Time::SetWall(now);
        auto& config = Sample<LootBoxConfigSO>("LootBoxes");
        if (update)
            update(config);
        auto& boxes = Make<LootBoxController>(config, Make<GACHA>());
        // Keeps the items of the latest opening only; an earlier result is overwritten.
        boxes.e_onLootBoxOpenReward.Subscribe(
            *this, [this](const LootBoxData&, int, const std::vector<Item>& items) { _rewards = items; });
        boxes.BeginPlay();
        return boxes;
    }

    // The first tap turns a new box idle and the second starts it, unless another box already uses
    // up the limit; then it stays idle.
    static int AddAndStart(LootBoxController& boxes)
    {
        const int slot = boxes.AddBox("wooden");
        boxes.BoxAction(slot, 0);
        boxes.BoxAction(slot, 0);
        return slot;
    }

    std::vector<Item> _rewards;
};

} // namespace

// Weights of 3 to 1 over 4000 draws give 3000 and 1000 on average. The standard deviation is about
// 27, so a margin of 120 leaves little room for chance failures.
TEST_F(Gacha, DrawsFollowTheWeightsAndTheRanges)
{
    std::map<std::string, int> draws;
    std::set<int> coinAmounts;
    for (const Item& reward : _gacha.OpenBox("chest", 4000)) {
        ++draws[reward.id];
        if (reward.id == "coins")
            coinAmounts.insert(reward.amount);
    }
    EXPECT_NEAR(draws["coins"], 3000, 120);
    EXPECT_NEAR(draws["gems"], 1000, 120);
    EXPECT_THAT(coinAmounts, ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(_gacha.GetPossibleReward("chest"), ElementsAre(Coins(2, 60), Gems(1, 1)));
}

// The upper count is exclusive. With 100 openings both possible counts are practically certain to
// turn up.
TEST_F(Gacha, AMultiBoxStopsShortOfItsUpperCount)
{
    std::set<size_t> counts;
    for (int i = 0; i < 100; ++i)
        counts.insert(_gacha.OpenMultiBox("bundle").size());
    EXPECT_THAT(counts, ElementsAre(1, 2));
}

// A maximum below the amount is ignored. Two weights of INT_MAX add up to more than an int holds,
// yet a reward must come out. With no usable weight the reward is returned undrawn, range
// included, and an error is reported.
TEST_F(Gacha, OddBoxesStillGiveSomethingSensible)
{
    EXPECT_THAT(Draw({{Coins(2, 0), 1}}), ElementsAre(Coins(2)));
    EXPECT_THAT(Draw({{Coins(INT_MAX, INT_MAX), INT_MAX}, {Gems(1), INT_MAX}}), ElementsAre(Coins(INT_MAX)));
    EXPECT_THAT(Draw({{Coins(2, 5), 0}}), ElementsAre(Coins(2, 5)));
    EXPECT_THAT(Draw({}), testing::IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre("Couldn't generate reward by weight!", "Rewards are null!"));
}

// The box needs 5: it is still opening after 4 and ready after 1 more. A tap while it is opening
// does not finish it. Claiming frees its slot, so two are free again.
TEST_F(LootBoxes, ABoxIsTappedFromNewToOpened)
{
    LootBoxController& boxes = Launch(MORNING);
    boxes.ToggleTickCoroutine(true);
    const int slot = AddAndStart(boxes);
    boxes.BoxAction(slot, 55);
    Wait(4);
    EXPECT_EQ(boxes.GetMyBox(slot)->state, OPENING);
    Wait(1);
    EXPECT_EQ(boxes.GetMyBox(slot)->state, READY_TO_OPEN);

    boxes.BoxAction(slot, 0);
    EXPECT_THAT(_rewards, ElementsAre(Coins(10), Coins(10)));
    EXPECT_EQ(boxes.FreeSlotsAmount(), 2);
}

// One box may open at a time, so the second stays idle, and the third finds the slots full. Slot 3
// is past the last index, 2.
TEST_F(LootBoxes, ASupplyBoxIsReadyAtOnceAndRestartsPastTheLimit)
{
    LootBoxController& boxes = Launch(MORNING);
    AddAndStart(boxes);
    EXPECT_EQ(boxes.GetMyBox(AddAndStart(boxes))->state, IDLE);
    EXPECT_EQ(boxes.AddBox("Wooden"), LootBoxController::NO_SLOT);
    boxes.BoxAction(3, 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Simultaneous opening boxes limit reached!", "There is no free slot!",
                                          "GetMyBox -> Bad Parameters!"));

    // The supply box starts over at once when claimed, even though the wooden box already fills
    // the limit, and its time label is set to the present.
    boxes.BoxAction(0, 0);
    EXPECT_THAT(_rewards, ElementsAre(Coins(10)));
    EXPECT_EQ(boxes.GetMyBox(0)->state, OPENING);
    EXPECT_EQ(boxes.GetMyBox(0)->timeLabel.Value, MORNING);
}

TEST_F(LootBoxes, BoxesGoOnOpeningWhileTheGameIsClosed)
{
    LootBoxController& before = Launch(MORNING);
    const int slot = AddAndStart(before);
    const LootBoxStoreData saved = before.PlayerBoxes();

    LootBoxController& after = Launch(MORNING + 2h);
    // Loading alone changes nothing. Switching the tick on catches up with the clock: two hours
    // away count as 2 * 3600 = 7200.
    EXPECT_EQ(after.PlayerBoxes(), saved);
    after.ToggleTickCoroutine(true);
    EXPECT_EQ(after.GetMyBox(slot)->openConditions.amount, 7200);
    EXPECT_EQ(after.GetMyBox(slot)->state, READY_TO_OPEN);
}

// A saved supply box takes the new time from the asset but keeps its state. If the asset no longer
// fills the slot, the saved box goes too.
TEST_F(LootBoxes, AnUpdateRetunesASupplyBoxOrTakesItAway)
{
    Launch(MORNING).OpenSlot(0);
    LootBoxController& boxes =
        Launch(MORNING, [](LootBoxConfigSO& config) { config.lootBoxes[0].openConditions.max = 10; });
    EXPECT_EQ(boxes.GetMyBox(0)->openConditions.max, 10);
    EXPECT_EQ(boxes.GetMyBox(0)->state, OPENING);

    EXPECT_FALSE(
        Launch(MORNING, [](LootBoxConfigSO& config) { config.storeDataSettings.slots[0].reset(); }).GetMyBox(0));
}

// Without its definition the supply slot simply stays empty, so three are free, and the player's
// own box must still be there after the next launch.
TEST_F(LootBoxes, ASupplyEntryWithoutADefinitionCostsThePlayerNoBoxes)
{
    const auto forgetSupply = [](LootBoxConfigSO& config) { config.lootBoxes.erase(config.lootBoxes.begin()); };
    LootBoxController& before = Launch(MORNING, forgetSupply);
    EXPECT_EQ(before.FreeSlotsAmount(), 3);
    AddAndStart(before);
    EXPECT_EQ(Launch(MORNING, forgetSupply).OpeningBoxAmount(true), 1);
}

TEST_F(LootBoxes, ADamagedRecordOrAnotherSlotCountGivesANewStore)
{
    AddAndStart(Launch(MORNING));
    Damage(LootBoxController::SAVE_FILE_KEY);
    LootBoxController& boxes = Launch(MORNING);
    EXPECT_EQ(boxes.FreeSlotsAmount(), 2);

    AddAndStart(boxes);
    // A fourth slot no longer matches the saved store, which is replaced. Three slots are free
    // beside the supply box; had the started box survived, it would be two.
    const auto addSlot = [](LootBoxConfigSO& config) { config.storeDataSettings.slots.emplace_back(); };
    EXPECT_EQ(Launch(MORNING, addSlot).FreeSlotsAmount(), 3);
}
