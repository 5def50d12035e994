/*
 * Checks how a panel's slots, its ItemsInInventory list and its item records change as items are
 * added, merged, sorted, looked up, deleted or consumed. Slots hold views, each view carries a
 * record, and the list keeps its own pointers to the records, which can go stale until a call
 * refreshes it. The fixture's put places the starting stacks and refreshes the list, then the call
 * under test runs. Records are shared pointers, so an equality check on them means the same
 * object, not a similar item. Destroyed views leave their slots once a frame has run.
 */
#include "inventory/InventoryFixture.h"
#include "items/PanelLayout.h"
#include "platform/core/Log.h"

namespace invtest {
namespace {

// One request made through two add forms. They agree except where the template's own amount equals
// its stack limit: the plain form still takes the requested amount, the ignoreSlot form falls back
// to one.
struct AmountCase {
    const char* name;
    int id;
    int requested;
    int placedByAdd;         // addItemToInventory(id, value)
    int placedByIgnoreSlot;  // addItemToInventory(ignoreSlot, id, value)
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.name; }
};

class AmountRules : public InventoryTest, public ::testing::WithParamInterface<AmountCase> {};

TEST_P(AmountRules, OversizedAmountsBecomeOne) {
    const AmountCase& c = GetParam();
    Inventory* inv = panel();
    inv->itemDatabase = smallDatabase();
    inv->addItemToInventory(c.id, c.requested);
    // The first add already fills slot 0, so ignoring that slot changes nothing here and this
    // stack lands in slot 1.
    inv->addItemToInventory(0, c.id, c.requested);
    // The plain add does not refresh the list, so the size check below needs this call.
    inv->updateItemList();
    ASSERT_EQ(inv->ItemsInInventory.size(), 2u);
    EXPECT_EQ(itemAt(inv, 0)->itemValue, c.placedByAdd);
    EXPECT_EQ(itemAt(inv, 1)->itemValue, c.placedByIgnoreSlot);
}

// Pebble (id 1) stacks to 20, so 20 is kept and 30 becomes 1. Full (id 2) has limit 5 and template
// amount 5, the case where the two forms differ. Heavy (id 3) has limit 20 but template amount 30,
// so even a request for 5 becomes 1.
INSTANTIATE_TEST_SUITE_P(Cases, AmountRules,
                         ::testing::Values(AmountCase{"exactlyTheLimit", 1, 20, 20, 20},
                                           AmountCase{"aboveTheLimit", 1, 30, 1, 1},
                                           AmountCase{"templateAtItsLimit", 2, 3, 3, 1},
                                           AmountCase{"templateAboveItsLimit", 3, 5, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InventoryTest, AddingPlacesAFreshCopyWithItsIconInTheFirstFreeSlot) {
    Inventory* inv = panel();
    put(inv, 0, 43, 2);
    GameObject* view = inv->addItemToInventory(45, 30);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->parentObject(), slot(inv, 1));
    EXPECT_EQ(view->transform().localPosition(), engine::Vector3::zero());
    const ItemPtr wood = view->getComponent<ItemOnObject>()->item;
    EXPECT_EQ(wood->itemValue, 30);
    // After put the list has one entry and the add leaves it that way, so the index is 1 - 1 = 0
    // although the item sits in slot 1.
    EXPECT_EQ(wood->indexItemInList, 0) << "the count before the list is refreshed, minus one";
    auto db = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    EXPECT_EQ(db->getItemByID(45)->itemValue, 1) << "the template stays untouched";
    EXPECT_EQ(inv->ItemsInInventory.size(), 1u) << "callers refresh the list";
}

TEST_F(InventoryTest, AFullGridTakesNothingAndRefreshesItsList) {
    Inventory* inv = panel();
    // Shrinks the grid to two slots so that two stacks fill it.
    inv->updateSlotAmount(2, 1);
    put(inv, 0, 45, 1);
    put(inv, 1, 43, 1);
    // Empties the list while the slots stay full, so a size of 2 after the refused add can come
    // only from a refresh inside that call.
    inv->ItemsInInventory.clear();
    EXPECT_EQ(inv->addItemToInventory(45, 1), nullptr);
    EXPECT_EQ(inv->ItemsInInventory.size(), 2u);
    inv->addItemToInventory(45);
    inv->addItemToInventoryStorage(45, 1);
    EXPECT_EQ(inv->getItemList().size(), 2u);
}

TEST_F(InventoryTest, AnUnknownIdPlacesNothingAndSaysSo) {
    Inventory* inv = panel();
    // Capture has to start before the adds, since the message is logged during them.
    engine::LogCapture log;
    EXPECT_EQ(inv->addItemToInventory(999, 1), nullptr);
    inv->addItemToInventory(999);
    inv->addItemToInventoryStorage(999, 1);
    EXPECT_TRUE(inv->getItemList().empty());
    EXPECT_TRUE(log.contains("no item with id 999"));
}

TEST_F(InventoryTest, TheStorageFormsSkipASlotAndLeaveTheIconToTheView) {
    Inventory* inv = panel();
    // Slot 0 is free but ignored, so the stack goes to slot 1.
    inv->addItemToInventory(0, 45, 4);
    ASSERT_EQ(itemAt(inv, 0), nullptr);
    ASSERT_NE(itemAt(inv, 1), nullptr);
    EXPECT_EQ(itemAt(inv, 1)->indexItemInList, 999);
    GameObject* view = Inventory::itemViewOf(slot(inv, 1));
    EXPECT_EQ(panel_layout::icon(view)->getComponent<engine::Image>()->sprite, nullptr);
    // No refresh was asked for here: unlike the plain id and value form, this one brings the list
    // up to date itself.
    EXPECT_EQ(inv->ItemsInInventory.size(), 1u);
    inv->addItemToInventoryStorage(43, 2);
    // contents also returns an empty string for each free slot, hence a superset check and not an
    // exact match.
    EXPECT_THAT(contents(inv), ::testing::IsSupersetOf({"Stone x2", "Wood x4"}));
    // The skip held for that one call; the next add takes the free slot 0 again.
    EXPECT_EQ(contents(inv)[0], "Stone x2");
}

TEST_F(InventoryTest, AddAllItemsPlacesTheListedRecordsThemselves) {
    Inventory* inv = panel();
    auto db = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    const ItemPtr a = db->getItemByID(45), b = db->getItemByID(43);
    inv->ItemsInInventory = {a, b};
    inv->addAllItemsToInventory();
    // Compares pointers: the slot must hold the listed record itself, where the add by id places a
    // fresh copy.
    EXPECT_EQ(itemAt(inv, 0), a);
    EXPECT_EQ(itemAt(inv, 1), b);
}

TEST_F(InventoryTest, MergingNeedsOneStackWithRoomForTheWholeAmount) {
    Inventory* inv = panel();
    inv->itemDatabase = smallDatabase();
    // Pebble stacks to 20, so 18 leaves room for 2. A request for 5 would reach 23 and is refused
    // whole, not split to top the stack up.
    const ItemPtr nearlyFull = put(inv, 0, 1, 18);
    EXPECT_FALSE(inv->hasStackWithRoom(1, 5));
    EXPECT_TRUE(inv->hasStackWithRoom(1, 2)) << "room for exactly the amount";
    EXPECT_FALSE(inv->addToExistingStack(1, 5));
    EXPECT_EQ(nearlyFull->itemValue, 18);

    const ItemPtr roomy = put(inv, 3, 1, 10);
    EXPECT_TRUE(inv->hasStackWithRoom(1, 5));
    EXPECT_EQ(roomy->itemValue, 10) << "the test form changes nothing";
    EXPECT_TRUE(inv->addToExistingStack(1, 5));
    EXPECT_EQ(nearlyFull->itemValue, 18);
    EXPECT_EQ(roomy->itemValue, 15);
    // Both stacks could take 2 (18 + 2 = 20 and 15 + 2 = 17), so this shows that slot order
    // decides and not the amount of free room.
    EXPECT_TRUE(inv->addToExistingStack(1, 2));
    EXPECT_EQ(nearlyFull->itemValue, 20) << "the first stack with room takes it";
}

TEST_F(InventoryTest, AmountTextsShowOnlyForStackingItems) {
    Inventory* inv = panel();
    inv->itemDatabase = smallDatabase();
    // Single has a stack limit of 1 and Pair a limit of 2. The limit decides whether the amount
    // text shows, not the current amount, which is 1 for both.
    put(inv, 0, 4, 1);
    put(inv, 1, 5, 1);
    inv->positionNumberX = 11;
    inv->positionNumberY = -7;
    inv->stackableSettings();
    EXPECT_FALSE(amountText(inv, 0)->enabled());
    EXPECT_TRUE(amountText(inv, 1)->enabled());
    EXPECT_EQ(amountText(inv, 1)->text, "1");
    EXPECT_EQ(amountText(inv, 1)->transform().localPosition(), (engine::Vector3{11, -7, 0}));

    // Switching stacking off hides the text but still updates it, so the hidden text must read the
    // new amount, 2.
    inv->stackable = false;
    itemAt(inv, 1)->itemValue = 2;
    inv->stackableSettings();
    EXPECT_FALSE(amountText(inv, 1)->enabled());
    EXPECT_EQ(amountText(inv, 1)->text, "2");

    // Turned on by hand so that an untouched text can be told from one the call switches off.
    amountText(inv, 0)->setEnabled(true);
    // The arguments win over the panel's own settings: the text shows although stackable was just
    // set to false, and it moves to the given position, not to positionNumberX and
    // positionNumberY.
    inv->stackableSettings(true, {1, 2, 3});
    EXPECT_TRUE(amountText(inv, 0)->enabled()) << "items that do not stack are left alone";
    EXPECT_TRUE(amountText(inv, 1)->enabled());
    EXPECT_EQ(amountText(inv, 1)->transform().localPosition(), (engine::Vector3{1, 2, 3}));
}

struct SortCase {
    const char* name;
    // Must be ascending, below 4 and at most three long: the test has three ids and a four-slot
    // grid, and expects the item of entry i to end up in slot i.
    std::vector<int> occupied;  // slots holding A, B, ... in order
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const SortCase& c, std::ostream* os) { *os << c.name; }
};

class SortItems : public InventoryTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(SortItems, MovesItemsForwardKeepingTheirOrder) {
    Inventory* inv = panel();
    inv->updateSlotAmount(4, 1);
    const int ids[] = {45, 43, 38};
    std::vector<ItemPtr> placed;
    for (size_t i = 0; i < GetParam().occupied.size(); ++i)
        placed.push_back(put(inv, GetParam().occupied[i], ids[i], 1));
    inv->sortItems();
    for (size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(itemAt(inv, static_cast<int>(i)), placed[i]);
    // The slots behind the packed items must be empty at once, with no frame run in between, so a
    // moved view may not leave anything behind.
    for (size_t i = placed.size(); i < 4; ++i)
        EXPECT_EQ(slot(inv, static_cast<int>(i))->transform().childCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, SortItems,
                         ::testing::Values(SortCase{"gapFirst", {1, 3}}, SortCase{"gapBetween", {0, 3}},
                                           SortCase{"threeSpread", {1, 2, 3}},
                                           SortCase{"alreadyPacked", {0, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two stacks of the same item tell the lookups apart: by record they match the exact object, by
// name they return the first slot holding an item of that name.
TEST_F(InventoryTest, LookupsTellRecordsFromNames) {
    Inventory* inv = panel();
    const ItemPtr first = put(inv, 0, 45, 1);
    const ItemPtr third = put(inv, 2, 45, 5);
    auto db = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    const ItemPtr stranger = db->getItemByID(45);
    // The answer is a slot index; in the list, which has no entry for the empty slot 1, the same
    // record stands at position 1.
    EXPECT_EQ(inv->getPositionOfItem(third), 2);
    EXPECT_EQ(inv->getPositionOfItem(stranger), -1);
    EXPECT_EQ(inv->getItemGameObject(third), Inventory::itemViewOf(slot(inv, 2)));
    EXPECT_EQ(inv->getItemGameObject(stranger), nullptr);
    EXPECT_EQ(inv->getItemGameObjectByName(stranger), Inventory::itemViewOf(slot(inv, 0)));
    (void)first;
}

TEST_F(InventoryTest, RightAfterDeleteAllItemsEverySlotStillCountsAsOccupied) {
    Inventory* inv = panel();
    inv->updateSlotAmount(2, 1);
    put(inv, 0, 45, 1);
    put(inv, 1, 43, 1);
    inv->deleteAllItems();
    // The deleted views are still children of their slots until the frame has run, and a slot with
    // a child is not free. Code that empties a panel and refills it must let a frame pass in
    // between.
    EXPECT_EQ(inv->addItemToInventory(38, 1), nullptr) << "same frame: no free slot";
    step();
    EXPECT_NE(inv->addItemToInventory(38, 1), nullptr);
    EXPECT_EQ(slot(inv, 1)->transform().childCount(), 0);
}

TEST_F(InventoryTest, DeletingTakesEntriesOutOfTheListOnly) {
    Inventory* inv = panel();
    const ItemPtr a = put(inv, 0, 45, 1);
    const ItemPtr b = put(inv, 1, 43, 1);
    const ItemPtr c = put(inv, 2, 38, 1);

    inv->deleteItemFromInventory(b);
    EXPECT_THAT(inv->ItemsInInventory, ::testing::ElementsAre(a, c));
    EXPECT_EQ(itemAt(inv, 1), b) << "the slot keeps its view";

    // Rebuilds the list from the slots, which brings b back because its view was never removed.
    inv->updateItemList();
    c->indexItemInList = 0;  // stale: deleteItem removes at the recorded position
    inv->deleteItem(c);
    // Position 0 held a, so a is dropped although c was passed in. Anyone calling deleteItem must
    // make sure the recorded index is current.
    EXPECT_THAT(inv->ItemsInInventory, ::testing::ElementsAre(b, c));

    engine::LogCapture log;
    // The list has two entries, so 7 lies past its end: nothing is removed and the call logs the
    // reason.
    c->indexItemInList = 7;
    inv->deleteItem(c);
    EXPECT_EQ(inv->ItemsInInventory.size(), 2u);
    EXPECT_TRUE(log.contains("no valid list position"));

    inv->updateItemList();
    // Unlike the two calls above, this one also destroys the item's view, so slot 0 is empty after
    // the next frame.
    inv->deleteItemFromInventoryWithGameObject(a);
    EXPECT_THAT(inv->ItemsInInventory, ::testing::ElementsAre(b, c));
    step();
    EXPECT_EQ(slot(inv, 0)->transform().childCount(), 0);
}

// The events belong to the class, not to a panel. The handlers capture the local vector by
// reference, so they must be removed by id before the test ends or a later event would write to a
// dead object.
TEST_F(InventoryTest, ItemEventsReachEverySubscriberWithTheRecord) {
    Inventory* inv = panel();
    const ItemPtr wood = put(inv, 0, 45, 1);
    std::vector<std::string> seen;
    const int consumed =
        Inventory::ItemConsumed.add([&](const ItemPtr& i) { seen.push_back("consumed " + i->itemName); });
    const int equip =
        Inventory::ItemEquip.add([&](const ItemPtr& i) { seen.push_back("equip " + i->itemName); });
    const int unequip =
        Inventory::UnEquipItem.add([&](const ItemPtr& i) { seen.push_back("unequip " + i->itemName); });
    inv->ConsumeItem(wood);
    inv->EquiptItem(wood);
    inv->UnEquipItem1(wood);
    inv->ConsumeItemFunction();  // nothing pressed yet
    // ConsumeItemFunction takes no argument and consumes the record held in DragItem::temp; with
    // none set, the call above raised no event.
    DragItem::temp = wood;
    inv->ConsumeItemFunction();
    EXPECT_THAT(seen, ::testing::ElementsAre("consumed Wood", "equip Wood", "unequip Wood", "consumed Wood"));
    Inventory::ItemConsumed.remove(consumed);
    Inventory::ItemEquip.remove(equip);
    Inventory::UnEquipItem.remove(unequip);
    inv->ConsumeItem(wood);
    EXPECT_EQ(seen.size(), 4u);
}

}  // namespace
}  // namespace invtest
