/*
 * Pins down how item stacks are added, removed, moved, capped and saved, and how the unbounded
 * numbers beside them differ. An item carries type, id, amount and maximum; a store merges equal
 * ones into a stack and announces changes to listeners, who may alter the store during the call.
 * Amounts of items saturate at the limits of int, while big numbers grow freely and may go
 * negative.
 */
#include "framework/storage/Persistence.h"
#include "metakit/KitTest.h"
#include "metakit/items/BigNum.h"
#include "metakit/items/ItemStore.h"
#include "metakit/items/ItemsSO.h"

#include <climits>

using testing::ElementsAre;

namespace {

class Items : public KitTest {
protected:
    ItemStore _store;
};

} // namespace

// The stack keeps its first maximum: 5 is cut to 3, and the later 99 does not raise it, though the
// announced delta is the 4 asked for. A refused removal is not announced.
TEST_F(Items, AStoreAnnouncesEveryChange)
{
    std::vector<std::tuple<int, int, bool>> changes;
    _store.e_onItemChange.Subscribe(
        *this, [&](const Item& now, int delta, bool isNew) { changes.emplace_back(now.amount, delta, isNew); });
    _store.Add(Coins(5, 3), true);
    _store.Add(Coins(4, 99), true);
    EXPECT_FALSE(_store.Remove(Coins(4), true));
    EXPECT_TRUE(_store.Remove(Coins(3), true));

    EXPECT_THAT(changes, ElementsAre(std::tuple{3, 3, true}, std::tuple{3, 4, false}, std::tuple{0, -3, false}));
    EXPECT_FALSE(_store.Get("CURRENCY"));
}

// Nothing is rolled back: the coins before the refused gems are gone and the sword behind them is
// untouched. With false as last argument the emptied stack stays at 0.
TEST_F(Items, AListIsRemovedUpToItsFirstRefusal)
{
    const Item sword{"GEAR", "sword", 1};
    _store.Add({Coins(2), Gems(1), sword});
    EXPECT_FALSE(_store.Remove({Coins(2), Gems(5), sword}, false));
    EXPECT_THAT(_store.Items(), ElementsAre(Coins(0), Gems(1), sword));
}

TEST_F(Items, AStackThatAListenerRefillsIsNotDropped)
{
    _store.Add(Coins(1));
    // Subscribed for one call, so that the listener's own Add does not call it again. The coins
    // keep their place ahead of the gems, so their stack was refilled and not dropped and added
    // anew.
    _store.e_onItemChange.SubscribeOnce(*this, [this] { _store.Add({Gems(1), Coins(7)}, false); });
    _store.Remove(*_store.Get("CURRENCY", "coins"), true);
    EXPECT_THAT(_store.Items(), ElementsAre(Coins(7), Gems(1)));
}

// The smallest of request, capacity and the stock of 4 is moved; moving 0 returns false. The new
// stack inherits the maximum of 20, and a store without such a stack reports a capacity of -1.
TEST_F(Items, AMoveIsLimitedByRequestStockAndCapacity)
{
    const struct {
        int asked, capacity, moved;
    } cases[] = {{10, 3, 3}, {10, 9, 4}, {2, 9, 2}, {10, 0, 0}};
    for (const auto& c : cases) {
        ItemStore source;
        ItemStore destination;
        source.Add(Coins(4, 20));
        EXPECT_EQ(ItemStoreStatics::MoveItemTo(source, c.capacity, destination, Coins(c.asked)), c.moved > 0);
        EXPECT_EQ(source.ItemsAmount(), 4 - c.moved);
        EXPECT_EQ(destination.CapacityForTheItem("CURRENCY", "coins"), c.moved > 0 ? 20 - c.moved : -1);

        // Without a capacity the whole remaining stack moves, whatever amount is asked for: here 1
        // is asked and all 4 end up in the destination.
        ItemStoreStatics::MoveItemTo(source, destination, Coins(1));
        EXPECT_THAT(destination.Items(), ElementsAre(Coins(4, 20)));
    }
}

// Removing INT_MIN must not overflow when its sign is turned. Subtraction works on maximums as
// well, 5 - 2 = 3, and keeps the identity of the left item.
TEST_F(Items, AmountsSaturate)
{
    _store.Add({Coins(INT_MAX), Coins(5), Gems(9)});
    EXPECT_TRUE(_store.Remove(Coins(INT_MIN), false));
    EXPECT_TRUE(_store.Has(Coins(INT_MAX)));
    EXPECT_EQ(_store.ItemsAmount(), INT_MAX);
    EXPECT_EQ(Coins(INT_MIN, 5) - Gems(1, 2), Coins(INT_MIN, 3));
}

TEST_F(Items, AHostCanKeepAStoreAcrossARestart)
{
    _store.Add({Coins(5, 9), Item{"GEAR", "sword", 1}}, false);
    Persistence::SaveEncrypted("Bag", _store.Data);
    Restart();
    ItemStore restored;
    restored.Data = Persistence::GetEncrypted("Bag", restored.Data);
    EXPECT_EQ(restored.Items(), _store.Items());
}

TEST_F(Items, APriceListOverridesTypesAndKeepsTheFirstOfAnId)
{
    const ItemWithPrice* sword = Sample<ItemsSO>("Shop").Get("sword");
    ASSERT_TRUE(sword);
    EXPECT_EQ(sword->ToString(), "Item: GEAR/sword [1/0]");
    EXPECT_EQ(sword->price, Coins(40));
    // A misspelt field must fail loudly; otherwise the item would load with a default amount.
    EXPECT_THROW(ReadContent<ItemsSO>(R"({"WithCost": [{"item": {"amuont": 1}}]})", "Shop"), RecordError);
}

// The coefficient is first rounded to hundredths, halves to the even neighbour: 0.125 counts as
// 0.12 and 0.375 as 0.38. The product then loses its fraction, so -3.5 becomes -3.
TEST_F(Items, ACoefficientCountsToTwoDecimalsAndCutsTowardsZero)
{
    const struct {
        int before;
        float coef;
        int after;
    } cases[] = {{7, 1.5F, 10}, {100, 0.125F, 12}, {100, 0.375F, 38}, {-7, 0.5F, -3}};
    for (const auto& c : cases) {
        BigNum number{"gold", c.before};
        number.ApplyCoef(c.coef);
        EXPECT_EQ(number.amount, c.after);
    }
}

TEST_F(Items, BigNumbersOutgrowAnyIntegerAndMayGoBelowZero)
{
    BigNumStore store;
    // Reading a missing number gives a detached one, so this write never reaches the store. The
    // doubling below therefore starts from 3 and ends at 3 * 2^70.
    store.Get("gold")->amount = 5;
    EXPECT_FALSE(store.Has({"gold", 0}));

    store.Add({"gold", 3});
    for (int i = 0; i < 70; ++i)
        store.Add(*store.Get("gold"));
    EXPECT_EQ(store.Get("gold")->ToString(), "BigNum [ gold , 3541774862152233910272 ]");

    EXPECT_TRUE(store.Remove({"gold", store.Get("gold")->amount + 7}));
    EXPECT_EQ(store.Get("gold")->amount, -7);
    EXPECT_FALSE(store.Remove({"silver", 1}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable remove BigNum -> there is no such number!"));
}
