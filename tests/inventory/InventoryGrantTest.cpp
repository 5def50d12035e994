/*
 * Checks that grant places as many units as fit, returns the rest, and keeps slots, list and
 * stored record in step. A table of small grids covers merging, splitting and overflow. The later
 * tests preload a JSON record in the preference store, then build a panel, because a backpack
 * restores its record a short while after its first frame and a grant must not overtake that.
 * Running one frame starts the panel, and a further 0.6 seconds lets the restore finish. The last
 * tests cover the storage box, which has its own record and panel.
 */
#include <gmock/gmock.h>

#include "inventory/InventoryFixture.h"
#include "platform/core/Log.h"

namespace invtest {
namespace {

using engine::Prefs;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// ---- where a grant puts its units ----

struct GrantCase {
    const char* name;
    int columns, rows;
    // Keep these amounts within the item's stack limit: they go in through addItemToInventory,
    // which turns an oversized amount into one unit.
    std::vector<std::pair<int, int>> before;  // (id, amount) in the first slots
    int id, amount;
    GrantPlacement placement;
    // Slot order matters here, since the comparison is element by element; empty slots are left
    // out.
    std::vector<std::string> after;  // the occupied slots afterwards
    // Units that found no place, as returned by grant. An unknown id loses the whole amount, while
    // a zero or negative request loses nothing.
    int lost;
    friend void PrintTo(const GrantCase& c, std::ostream* os) { *os << c.name; }
};

class GrantPlacementTest : public InventoryTest, public ::testing::WithParamInterface<GrantCase> {};

// Whole stacks are split off first: 120 Wood gives 50, 50 and 20. The remainder may then join a
// stack that can take all of it: with 30 present, a grant of 70 makes a new 50 and 30 + 20 = 50.
// With 5 present, a grant of 46 would reach 51, so it starts a new stack. Two free slots hold 100
// of 120, so 20 come back.
TEST_P(GrantPlacementTest, PlacesWhatFitsAndReturnsTheRest) {
    const GrantCase& c = GetParam();
    Inventory* inv = panel();
    inv->updateSlotAmount(c.columns, c.rows);
    for (size_t i = 0; i < c.before.size(); ++i)
        put(inv, static_cast<int>(i), c.before[i].first, c.before[i].second);
    EXPECT_EQ(inv->grant(c.id, c.amount, c.placement), c.lost);
    EXPECT_THAT(occupied(inv), ElementsAreArray(c.after));
    // Each occupied slot should have one list entry, so the two counts must agree without a
    // refresh by the caller.
    EXPECT_EQ(inv->ItemsInInventory.size(), c.after.size()) << "the list follows the slots";
}

// kMerge lets a remainder join an existing stack with enough room; kNew always opens a new stack,
// so 3 Wood beside 5 Wood stays separate.
constexpr auto kMerge = GrantPlacement::MergeFirst;
constexpr auto kNew = GrantPlacement::NewStacks;

// Wood and Stone stack to 50, Apple to 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrantPlacementTest,
    ::testing::Values(
        GrantCase{"severalFullStacksAndTheRest",
                  5,
                  5,
                  {},
                  45,
                  120,
                  kMerge,
                  {"Wood x50", "Wood x50", "Wood x20"},
                  0},
        GrantCase{"exactlyOneStack", 5, 5, {}, 36, 20, kMerge, {"Apple x20"}, 0},
        GrantCase{"ontoAStackWithRoom", 5, 5, {{45, 5}}, 45, 3, kMerge, {"Wood x8"}, 0},
        GrantCase{"aStackWithoutRoomForAllStartsANewOne",
                  5,
                  5,
                  {{45, 5}},
                  45,
                  46,
                  kMerge,
                  {"Wood x5", "Wood x46"},
                  0},
        GrantCase{"theRestOfALargeGrantFillsAStackWithRoom",
                  5,
                  5,
                  {{45, 30}},
                  45,
                  70,
                  kMerge,
                  {"Wood x50", "Wood x50"},
                  0},
        GrantCase{"otherItemsAreNotMergedInto", 5, 5, {{43, 5}}, 45, 5, kMerge, {"Stone x5", "Wood x5"}, 0},
        GrantCase{"newStacksNeverMerge", 5, 5, {{45, 5}}, 45, 3, kNew, {"Wood x5", "Wood x3"}, 0},
        GrantCase{"twoFreeSlotsTakeTwoFullStacks", 2, 1, {}, 45, 120, kMerge, {"Wood x50", "Wood x50"}, 20},
        GrantCase{"aFullGridTakesNothing",
                  2,
                  1,
                  {{43, 50}, {43, 50}},
                  45,
                  10,
                  kMerge,
                  {"Stone x50", "Stone x50"},
                  10},
        GrantCase{"aFullGridStillMergesIntoAStackWithRoom",
                  2,
                  1,
                  {{43, 50}, {45, 10}},
                  45,
                  10,
                  kMerge,
                  {"Stone x50", "Wood x20"},
                  0},
        GrantCase{"anUnknownIdPlacesNothing", 5, 5, {}, 999, 4, kMerge, {}, 4},
        GrantCase{"noUnitsPlaceNothing", 5, 5, {{45, 5}}, 45, 0, kMerge, {"Wood x5"}, 0},
        GrantCase{"aNegativeAmountTakesNothingAway", 5, 5, {{45, 5}}, 45, -3, kMerge, {"Wood x5"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryTest, AGrantWritesTheRecordOnceWithEveryStack) {
    Inventory* inv = mainPanel();
    step();
    // Lets the start-up restore finish before the listener is added, so that the count covers the
    // grant alone.
    runSeconds(0.6f);
    int writes = 0;
    // Counts record rebuilds. The event is class-wide and the handler refers to a local, so it is
    // removed right after the grant.
    const int id = Inventory::RecordRebuilt.add([&](Inventory&, const std::vector<ItemPtr>&) { ++writes; });
    EXPECT_EQ(inv->grant(45, 120), 0);
    Inventory::RecordRebuilt.remove(id);
    // Three stacks but one write: the record is saved after the last stack is placed, not once per
    // stack.
    EXPECT_EQ(writes, 1);
    EXPECT_THAT(entries(Prefs::getString("DataInventory1")),
                ElementsAre(std::pair{45, 50}, std::pair{45, 50}, std::pair{45, 20}));
}

TEST_F(InventoryTest, AmountsBelowOneAreRefusedOnEveryAddPath) {
    Inventory* inv = panel();
    const ItemPtr wood = put(inv, 0, 45, 5);
    engine::LogCapture log;
    EXPECT_EQ(inv->addItemToInventory(45, 0), nullptr);
    EXPECT_EQ(inv->addItemToInventory(45, -4), nullptr);
    inv->addItemToInventory(0, 45, -1);
    inv->addItemToInventoryStorage(45, 0);
    EXPECT_FALSE(inv->addToExistingStack(45, -2));
    // Returns 0, not -2: a refused amount has no units that could be lost.
    EXPECT_EQ(inv->grant(45, -2), 0);
    // The stack from put must still hold 5, because a negative amount that got through would take
    // units away from it.
    EXPECT_THAT(occupied(inv), ElementsAre("Wood x5"));
    EXPECT_EQ(wood->itemValue, 5);
    EXPECT_TRUE(log.contains("-4 of item 45 is no amount to add"));
}

// ---- the backpack's record comes back before anything is added ----

class RestoreFirstTest : public InventoryTest {
protected:
    // Runs after the base constructor has installed an empty preference store and before the test
    // body builds a panel, so the record is there when the backpack first looks for it.
    RestoreFirstTest() {
        Prefs::setString("DataInventory1",
                         R"({"Items":[{"itemID":45,"itemValue":3},{"itemID":43,"itemValue":2}]})");
    }
};

TEST_F(RestoreFirstTest, AGrantBeforeTheBackpackStartsJoinsItsRecord) {
    Inventory* inv = mainPanel();
    // No frame has run, so the panel has not started and the grant has to bring the record back
    // itself. Without that, the write that follows would replace Wood and Stone with the apple
    // alone.
    EXPECT_EQ(inv->grant(36, 1), 0);  // e.g. the start-up apple, before the panel's first frame
    EXPECT_THAT(occupied(inv), ElementsAre("Wood x3", "Stone x2", "Apple x1"));
    EXPECT_THAT(entries(Prefs::getString("DataInventory1")),
                ElementsAre(std::pair{45, 3}, std::pair{43, 2}, std::pair{36, 1}));
    // Now the panel's normal start runs. It must notice that the record is already restored, or
    // each stack would appear twice.
    step();
    runSeconds(0.6f);
    EXPECT_THAT(occupied(inv), ElementsAre("Wood x3", "Stone x2", "Apple x1"))
        << "the start restores no more";
    EXPECT_EQ(inv->ItemsInInventory.size(), 3u);
}

TEST_F(RestoreFirstTest, AGrantWhileTheRestoreWaitsRestoresFirst) {
    Inventory* inv = mainPanel();
    step();
    // Guards the setup: after one frame the restore must still be waiting, otherwise the test
    // would not reach the case it is about.
    ASSERT_TRUE(inv->restorePending());
    EXPECT_EQ(inv->grant(45, 2), 0);
    EXPECT_FALSE(inv->restorePending());
    // 3 restored + 2 granted = 5 in one stack, which is possible only if the restore came first.
    EXPECT_THAT(occupied(inv), ElementsAre("Wood x5", "Stone x2"))
        << "the grant merges into the restored stack";
    // Runs past the time the delayed restore was due, to show that it does not fire a second time.
    runSeconds(0.6f);
    EXPECT_THAT(occupied(inv), ElementsAre("Wood x5", "Stone x2"));
    EXPECT_THAT(entries(Prefs::getString("DataInventory1")), ElementsAre(std::pair{45, 5}, std::pair{43, 2}));
}

TEST_F(RestoreFirstTest, AnotherPanelsChangeRewritesTheRecordFromTheBackpack) {
    Inventory* inv = mainPanel();
    Inventory* grid = panel("CraftSystem");
    // Links the craft grid to the backpack, so that saving from the grid can reach the panel the
    // record belongs to.
    grid->InventoryPannel = inv->gameObject();
    // put switches storageflag off during the add, so the record is first rewritten by the
    // explicit call below.
    put(grid, 0, 38, 1);
    grid->updateDataBaseStroage();
    EXPECT_THAT(entries(Prefs::getString("DataInventory1")), ElementsAre(std::pair{45, 3}, std::pair{43, 2}))
        << "the craft grid's items are not the backpack";
    // No frame has run, so the backpack was still empty when the grid saved; the save had to
    // restore it before writing.
    EXPECT_THAT(occupied(inv), ElementsAre("Wood x3", "Stone x2"));
}

TEST_F(InventoryTest, AfterARestoreTheListMatchesTheSlots) {
    Prefs::setString(
        "DataInventory1",
        R"({"Items":[{"itemID":45,"itemValue":3},{"itemID":43,"itemValue":2},{"itemID":36,"itemValue":4}]})");
    Inventory* inv = mainPanel();
    step();
    runSeconds(0.6f);
    ASSERT_EQ(occupied(inv).size(), 3u);
    // Three slots and three entries: a restore that listed an item twice or skipped the refresh
    // would show up here.
    EXPECT_EQ(inv->ItemsInInventory.size(), 3u);
}

// ---- stored amounts outside 1..maxStack ----

TEST_F(InventoryTest, StoredStacksBelowOneUnitAreSkippedAndAboveTheLimitSplit) {
    // The first two entries hold no usable units and are dropped. The others exceed their limits
    // and are split: 30 apples into 20 + 10, and 101 wood into 50 + 50 + 1.
    Prefs::setString("DataInventory1", R"({"Items":[
        {"itemID":43,"itemValue":-7},{"itemID":43,"itemValue":0},{"itemID":36,"itemValue":30},
        {"itemID":45,"itemValue":101}]})");
    Inventory* inv = mainPanel();
    // The entries are judged during the restore, so capture must begin before the frames run.
    engine::LogCapture log;
    step();
    runSeconds(0.6f);
    EXPECT_THAT(occupied(inv), ElementsAre("Apple x20", "Apple x10", "Wood x50", "Wood x50", "Wood x1"));
    EXPECT_TRUE(log.contains("record entry 0, id 43, holds -7 units; skipped"));
    EXPECT_TRUE(log.contains("record entry 1, id 43, holds 0 units; skipped"));

    // Had the stack of -7 been kept, these 5 would have merged into it and left -2.
    EXPECT_EQ(inv->grant(43, 5), 0);
    EXPECT_THAT(occupied(inv), ::testing::Contains("Stone x5")) << "a later grant does not vanish into them";
    EXPECT_THAT(entries(Prefs::getString("DataInventory1")),
                ElementsAre(std::pair{36, 20}, std::pair{36, 10}, std::pair{45, 50}, std::pair{45, 50},
                            std::pair{45, 1}, std::pair{43, 5}));
}

// ---- the storage box ----

TEST_F(InventoryTest, TheStorageBoxOpensAtTheFirstPress) {
    Prefs::setString("DataStorage1",
                     R"({"Items":[{"itemID":43,"itemValue":5},{"itemID":36,"itemValue":-3}]})");
    Inventory* main = mainPanel();
    // Built hidden, as the game scene builds it: its panel first starts when the box first opens.
    Inventory* storage = panel("Storage", "Panel - Storage");
    // Inactive before the first frame, so the panel's own start is put off until the box opens.
    storage->gameObject()->setActive(false);
    GameObject* boxObject = GameObject::create("StorageBox");
    auto* box = boxObject->addComponent<StorageInventory>();
    box->StorageButton = dialog("StorageButton");
    box->inventory = storage->gameObject();
    controller->world().StorageBox = boxObject;
    GameObject* player = GameObject::create("Player");
    player->transform().setPosition({1, 0, 0});
    controller->player().PlayerObj = player;
    engine::LogCapture log;
    step();
    runSeconds(0.6f);
    // Checked before the first press: the box record is read, and its bad entry skipped, while the
    // storage panel is still hidden.
    EXPECT_TRUE(log.contains("holds -3 units; skipped"));

    box->openstorage();
    // Gives the storage panel time for its first start, which must neither close it again nor add
    // the stored items twice.
    runSeconds(0.6f);
    EXPECT_TRUE(storage->gameObject()->activeSelf()) << "one press opens the box";
    EXPECT_TRUE(main->gameObject()->activeSelf());
    EXPECT_THAT(occupied(storage), ElementsAre("Stone x5"));

    // The press works as a toggle for both panels: the backpack opened together with the box and
    // closes with it.
    box->openstorage();
    step();
    EXPECT_FALSE(storage->gameObject()->activeSelf()) << "a second press closes it";
    EXPECT_FALSE(main->gameObject()->activeSelf());
}

TEST_F(InventoryTest, TheStorageBoxRefusesAmountsBelowOne) {
    Inventory* storage = panel("Storage", "Panel - Storage");
    auto* box = GameObject::create("StorageBox")->addComponent<StorageInventory>();
    box->inventory = storage->gameObject();
    // Lets the box and its panel start before the calls under test.
    step();
    engine::LogCapture log;
    box->addItemToStorage(38, 0);
    box->addItemToStorage(38, -2);
    EXPECT_TRUE(box->storageItems.empty());
    // The store begins empty in each test, so a missing key shows that a refused amount does not
    // even cause an empty record to be saved.
    EXPECT_FALSE(Prefs::hasKey("DataStorage1"));
    EXPECT_TRUE(log.contains("is no amount to store"));
}

}  // namespace
}  // namespace invtest
