/*
 * Checks the resource counting that crafting rests on: adding up stacks by item name, taking
 * ingredients out of the slots, filling the recipe card's texts and testing for free space. The
 * tests fill an empty backpack stack by stack, call the controller directly and compare counters,
 * texts or remaining stacks. The counters are shared state that a count adds to without clearing,
 * so a count is followed by a reset before the next one. A stack that is used up stays in its slot
 * until the frame ends, so tests run a moment before they read the backpack.
 */
#include <gmock/gmock.h>

#include <array>

#include "CraftingFixture.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "platform/ui/Text.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

using CountsTest = CraftingTest;

// Pointers to members, so that a test can loop over the twelve counters. A new counter must be
// added here too, or the reset checks pass it by.
constexpr std::array kCounters{
    &ResourceCounts::BreadCount,     &ResourceCounts::woodcount,    &ResourceCounts::stonecount,
    &ResourceCounts::ropecount,      &ResourceCounts::rawhidecount, &ResourceCounts::metalcount,
    &ResourceCounts::fibercount,     &ResourceCounts::leathercount, &ResourceCounts::thickclothecount,
    &ResourceCounts::woodboardcount, &ResourceCounts::screwcount,   &ResourceCounts::meatcount,
};

TEST_F(CountsTest, CountingAddsEveryStackToTheCounterOfItsNameWithoutClearing) {
    startAt(5);
    // Wood is split around the apples to show that separate stacks are summed: 7 + 4 = 11.
    give({{Wood, 7}, {Apple, 3}, {Wood, 4}, {Thick, 2}, {Screw, 5}, {Fiber, 1}});
    GameController& c = gc();
    c.CountTotalitems();
    EXPECT_EQ(c.counts().woodcount, 11);
    EXPECT_EQ(c.counts().thickclothecount, 2) << "the item is named \"Thickclothes\"";
    EXPECT_EQ(c.counts().screwcount, 5);
    EXPECT_EQ(c.counts().fibercount, 1);
    EXPECT_EQ(c.counts().stonecount, 0);
    // The counters still hold the first result, so the same backpack now gives 11 + 11 = 22.
    c.CountTotalitems();
    EXPECT_EQ(c.counts().woodcount, 22) << "a second count adds on top";
}

TEST_F(CountsTest, ResettingClearsAllTwelveCountersTogether) {
    startAt(5);
    GameController& c = gc();
    // The counters get 1 to 12, so one that the reset misses is non-zero and its value tells which
    // it is.
    int32_t value = 1;
    for (auto counter : kCounters) c.counts().*counter = value++;
    c.ResetAllCounter();
    for (auto counter : kCounters) EXPECT_EQ(c.counts().*counter, 0);
}

// One call to take ingredients: names and amounts are parallel lists, and left is what the
// backpack holds afterwards, in slot order.
struct TakeCase {
    const char* name;
    std::vector<std::pair<int, int>> stacks;
    std::vector<std::string> names;
    std::vector<int32_t> amounts;
    std::vector<std::string> left;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.name; }
};

class TakeTest : public CraftingTest, public testing::WithParamInterface<TakeCase> {};

TEST_P(TakeTest, IngredientsLeaveTheBackpackSlotBySlot) {
    const TakeCase& t = GetParam();
    startAt(5);
    for (const auto& [id, amount] : t.stacks) give(id, amount);
    gc().HandleInventoryToCraftThings(t.names, t.amounts);
    // Emptied stacks leave their slots at the end of the frame, so a frame has to pass before the
    // comparison.
    run(0.1);
    EXPECT_THAT(backpack(), ElementsAreArray(t.left));
}

// Taking 5 wood from stacks of 3 and 4 uses up the first and lowers the second to 2. With only 3
// wood held, those 3 are taken and the missing 2 come from nowhere else. "ThickClothes" takes
// nothing, because the item's name is spelled "Thickclothes".
INSTANTIATE_TEST_SUITE_P(
    Cases, TakeTest,
    testing::Values(
        TakeCase{"FirstStackGoesSecondIsLowered",
                 {{CraftingTest::Wood, 3}, {CraftingTest::Wood, 4}},
                 {"Wood"},
                 {5},
                 {"Wood x2"}},
        TakeCase{"AShortfallTakesWhatThereIs",
                 {{CraftingTest::Wood, 3}, {CraftingTest::Stone, 2}},
                 {"Wood"},
                 {5},
                 {"Stone x2"}},
        TakeCase{"OneStackIsLowered", {{CraftingTest::Wood, 7}}, {"Wood"}, {5}, {"Wood x2"}},
        TakeCase{"SeveralNamesInTurn",
                 {{CraftingTest::Fiber, 4}, {CraftingTest::Wood, 5}, {CraftingTest::Stone, 9}},
                 {"Wood", "Stone", "Fiber"},
                 {5, 3, 2},
                 {"Fiber x2", "Stone x6"}},
        TakeCase{"NamesAreExact", {{CraftingTest::Thick, 4}}, {"ThickClothes"}, {2}, {"Thickclothes x4"}}),
    [](const testing::TestParamInfo<TakeCase>& info) { return info.param.name; });

TEST_F(CountsTest, AStackTakenEarlierInTheFrameIsNotTakenAgain) {
    startAt(5);
    give({{Wood, 3}, {Wood, 4}});
    gc().HandleInventoryToCraftThings({"Wood"}, {3});
    // The first call used up the stack of 3, which still sits in its slot. This call must pass
    // over it and take from the stack of 4, leaving 1.
    gc().HandleInventoryToCraftThings({"Wood"}, {3});
    gc().CountTotalitems();
    EXPECT_EQ(gc().counts().woodcount, 1) << "the first stack is still in its slot until the frame ends";
    gc().ResetAllCounter();
    run(0.1);
    EXPECT_THAT(backpack(), ElementsAre("Wood x1"));
}

TEST_F(CountsTest, ALoweredStackShowsItsNewAmountAtOnce) {
    startAt(5);
    give(Wood, 9);
    gc().HandleInventoryToCraftThings({"Wood"}, {5});
    // No frame has run since the take, so the label itself must have been rewritten: 9 - 5 = 4.
    engine::GameObject* view = Inventory::itemViewOf(bag().slots()[0]);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(panel_layout::amount(view)->getComponent<engine::Text>()->text, "4");
}

// The recipe to select and the texts expected in the card's four places; an empty text marks a
// place the recipe does not use.
struct AvailableCase {
    const char* recipe;
    std::array<const char*, 4> texts;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const AvailableCase& c, std::ostream* os) { *os << c.recipe; }
};

class AvailableTest : public CraftingTest, public testing::WithParamInterface<AvailableCase> {};

TEST_P(AvailableTest, TheRecipeCardShowsTheCountsItNeeds) {
    const AvailableCase& a = GetParam();
    startAt(5);
    // Each resource has its own amount from 1 to 10, so a text shows which counter it came from:
    // the axe's "1", "2", "6" are wood, stone and fibre.
    give({{Wood, 1},
          {Stone, 2},
          {Rope, 3},
          {Rawhide, 4},
          {Metal, 5},
          {Fiber, 6},
          {Leather, 7},
          {Thick, 8},
          {WoodBoard, 9},
          {Screw, 10}});
    GameController& c = gc();
    c.craft().CraftItemName = a.recipe;
    c.setitemavailble();
    // The size is asserted first because the loop indexes four entries.
    ASSERT_EQ(c.craft().ItemAvail.size(), 4u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(c.craft().ItemAvail[i]->text, a.texts[i]) << "text " << i;
    for (auto counter : kCounters) EXPECT_EQ(c.counts().*counter, 0) << "the counters are cleared after use";
}

INSTANTIATE_TEST_SUITE_P(Recipes, AvailableTest,
                         testing::Values(AvailableCase{"Axe", {"1", "2", "6", ""}},
                                         AvailableCase{"Knife", {"1", "5", "6", ""}},
                                         AvailableCase{"Shelter", {"1", "3", "6", "4"}},
                                         AvailableCase{"Campfire", {"1", "3", "5", "2"}},
                                         AvailableCase{"Rope", {"6", "", "", ""}},
                                         AvailableCase{"Clothes", {"7", "6", "8", ""}},
                                         AvailableCase{"Boat", {"9", "3", "8", "10"}}),
                         [](const testing::TestParamInfo<AvailableCase>& info) { return info.param.recipe; });

TEST_F(CountsTest, NoSelectedRecipeCountsForTheAxeAndAnUnknownOneLeavesTheCard) {
    startAt(5);
    give({{Wood, 4}, {Stone, 2}});
    GameController& c = gc();
    // An empty selection falls back to the axe and stores that name. The fibre it needs but the
    // backpack lacks reads "0", not an empty text.
    c.craft().CraftItemName.clear();
    c.setitemavailble();
    EXPECT_EQ(c.craft().CraftItemName, "Axe");
    EXPECT_EQ(c.craft().ItemAvail[0]->text, "4");
    EXPECT_EQ(c.craft().ItemAvail[1]->text, "2");
    EXPECT_EQ(c.craft().ItemAvail[2]->text, "0");

    // A name that matches no recipe leaves the axe's texts standing, yet the counters are still
    // cleared.
    c.craft().CraftItemName = "Raft";
    c.setitemavailble();
    EXPECT_EQ(c.craft().ItemAvail[0]->text, "4");
    EXPECT_EQ(c.counts().woodcount, 0);
}

TEST_F(CountsTest, FreeSpaceIsAStackWithRoomOrAFreeSlot) {
    startAt(10);
    GameController& c = gc();
    Inventory& inventory = bag();
    const int slots = inventory.width * inventory.height;
    // Separate stacks of one stone fill all slots but one and the rope takes the last, so only the
    // rope stack can accept more.
    for (int i = 0; i < slots - 1; ++i) give(Stone, 1);
    give(Rope, 1);

    c.CheckFreeSpace(Rope, 3);
    EXPECT_TRUE(c.FreeSpaceFLag) << "the rope stack has room";
    EXPECT_EQ(notification(), "");

    // The flag is raised by hand first, so the false below must come from this call.
    c.FreeSpaceFLag = true;
    c.CheckFreeSpace(Fiber, 3);
    EXPECT_FALSE(c.FreeSpaceFLag);
    EXPECT_EQ(notification(), "注意 / 背包已满！");

    inventory.deleteAllItems();
    // The deletion needs a frame to finish before the item list is rebuilt; the flag is still
    // false from the last check, so the call must raise it again.
    run(0.1);
    inventory.updateItemList();
    c.CheckFreeSpace(Fiber, 3);
    EXPECT_TRUE(c.FreeSpaceFLag) << "an empty slot takes a new stack";
}

}  // namespace
