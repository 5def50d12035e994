/*
 * Drives a storage box through its life in a small scene: it starts from the saved record, opens
 * after a wait, closes on a second press or when the player leaves, and takes items both while
 * open and while closed. The stacks live in one of two places, the box's own storageItems while it
 * is closed and the panel's item list while it is open, and the tests follow them across and into
 * the DataStorage1 record. The fixtures do the setup in their constructors, where the record has
 * to be written before the scene steps, and derived fixtures only choose another record. Time
 * moves only through step and runSeconds, so each wait is measured against the half second the box
 * needs to open.
 */
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

#include "items/GroundDrop.h"
#include "inventory/InventoryFixture.h"
#include "platform/core/Log.h"

namespace invtest {
namespace {

using engine::Prefs;

// A storage box at the origin with its panel beside the main inventory, and the player in reach.
class StorageTest : public InventoryTest {
protected:
    // The record goes into Prefs before the box component exists, because the box reads it when it
    // starts, during the steps at the end of this constructor. A later write would leave
    // storageItems without these entries. The player stands 1 unit away, inside the reach of 3.
    explicit StorageTest(
        const std::string& record =
            R"({"Items":[{"itemID":43,"itemValue":5},{"itemID":45,"itemValue":30},{"itemID":36,"itemValue":25}]})") {
        Prefs::setString("DataStorage1", record);
        main = mainPanel();
        storagePanel = panel("Storage", "Panel - Storage");
        GameObject* boxObject = GameObject::create("StorageBox");
        box = boxObject->addComponent<StorageInventory>();
        box->StorageButton = dialog("StorageButton");
        box->inventory = storagePanel->gameObject();
        box->distanceToOpenStorage = 3;
        box->timeToOpenStorage = 0.5f;
        controller->world().StorageBox = boxObject;
        playerObject = GameObject::create("Player");
        playerObject->setTag("Player");
        playerObject->transform().setPosition({1, 0, 0});
        controller->player().PlayerObj = playerObject;
        step();
        runSeconds(0.5f);
    }
    // Waits 0.6 s because timeToOpenStorage is 0.5 s; a wait below that would return with the
    // panel still hidden.
    void openAndWait() {
        box->openstorage();
        runSeconds(0.6f);
    }

    Inventory* main = nullptr;
    Inventory* storagePanel = nullptr;
    StorageInventory* box = nullptr;
    GameObject* playerObject = nullptr;
};

TEST_F(StorageTest, TheBoxReadsTheStorageRecordWhenItStarts) {
    // The 25 apples still count as one entry here, although a stack holds 20. They are divided
    // only when the panel is filled.
    ASSERT_EQ(box->storageItems.size(), 3u);
    EXPECT_EQ(box->storageItems[0]->itemID, 43);
    EXPECT_EQ(box->inv.get(), storagePanel);
    EXPECT_EQ(box->player.get(), playerObject);
    EXPECT_TRUE(box->StorageButton->activeSelf());
}

TEST_F(StorageTest, APressOpensThePanelAfterTheWaitWithoutRewritingTheInventoryRecord) {
    box->openstorage();
    // The two waits straddle the 0.5 s limit: at 0.3 s the panel must still be hidden, at 0.6 s it
    // must be shown.
    runSeconds(0.3f);
    EXPECT_FALSE(storagePanel->gameObject()->activeSelf());
    runSeconds(0.3f);
    EXPECT_TRUE(storagePanel->gameObject()->activeSelf());
    EXPECT_TRUE(main->gameObject()->activeSelf());
    const auto shown = contents(storagePanel);
    EXPECT_THAT(std::vector<std::string>(shown.begin(), shown.begin() + 5),
                ::testing::ElementsAre("Stone x5", "Wood x30", "Apple x20", "Apple x5", ""))
        << "the stored 25 apples come back as a full stack and the rest";
    // This key was never set in the test, so its absence shows that opening the box beside the
    // main inventory causes no save of that inventory.
    EXPECT_FALSE(Prefs::hasKey("DataInventory1"));
    EXPECT_TRUE(StorageInventory::storageflag);
}

TEST_F(StorageTest, TwoPressesWithinTheWaitLeaveTheBoxClosedAndItsContentsAsTheyWere) {
    // Copies the list of pointers, so the later comparison asks for the very same stack objects in
    // the same order, not just equal values.
    const auto before = box->storageItems;
    box->openstorage();
    runSeconds(0.2f);
    box->openstorage();
    runSeconds(1.0f);
    EXPECT_FALSE(box->showStorage);
    EXPECT_FALSE(storagePanel->gameObject()->activeSelf());
    EXPECT_FALSE(main->gameObject()->activeSelf());
    EXPECT_EQ(box->storageItems, before);
    // The second press came at 0.2 s, before the panel was due to be filled, so no stack may have
    // been moved into it.
    EXPECT_TRUE(storagePanel->getItemList().empty());
}

// The presses open, cancel and open again, all within the wait. If the first wait survived the
// cancel, the panel would be filled twice and hold 8 stacks instead of 4.
TEST_F(StorageTest, ThreeQuickPressesFillThePanelOnce) {
    box->openstorage();
    step(3);
    box->openstorage();
    step(3);
    box->openstorage();
    runSeconds(1.0f);
    EXPECT_TRUE(storagePanel->gameObject()->activeSelf());
    EXPECT_EQ(storagePanel->getItemList().size(), 4u) << "stone, wood and the apples in two stacks";
}

TEST_F(StorageTest, WalkingAwayHidesThePanelAndKeepsItsItemsButLeavesTheMainInventoryOpen) {
    openAndWait();
    // Taken while the panel is open, to check below that closing hands these same stack objects
    // back to storageItems rather than copies of them.
    const auto inPanel = storagePanel->getItemList();
    playerObject->transform().setPosition({10, 0, 0});
    step();
    EXPECT_FALSE(box->StorageButton->activeSelf());
    EXPECT_FALSE(storagePanel->gameObject()->activeSelf());
    EXPECT_TRUE(main->gameObject()->activeSelf());
    EXPECT_EQ(box->storageItems, inPanel);
    // The emptied panel list is looked at only after one more step, whereas storageItems is
    // already right in the step that closed the box.
    step();
    EXPECT_TRUE(storagePanel->getItemList().empty());

    // The distance is now exactly 3, equal to distanceToOpenStorage, so the comparison in the box
    // has to include equality.
    playerObject->transform().setPosition({0, 0, 3});
    step();
    EXPECT_TRUE(box->StorageButton->activeSelf()) << "the reach includes its edge";
}

TEST_F(StorageTest, ASecondPressClosesTheBoxAndTheInventoryControls) {
    openAndWait();
    // The controls are switched on by hand first. Otherwise they could be inactive from the start
    // and the checks after closing would prove nothing.
    for (auto* ref : {&controller->backpack().Buttons_ICIPannel, &controller->backpack().SplitItem_Button,
                      &controller->backpack().DropItem_Button})
        (*ref)->setActive(true);
    // Slot 1 holds the wood, after the stone in slot 0. The step after it lets the removal finish
    // before the closing press collects what is left in the panel.
    storagePanel->deleteItemFromInventoryWithGameObject(itemAt(storagePanel, 1));
    step();
    box->openstorage();
    step();
    EXPECT_FALSE(storagePanel->gameObject()->activeSelf());
    EXPECT_FALSE(main->gameObject()->activeSelf());
    for (auto* ref : {&controller->backpack().Buttons_ICIPannel, &controller->backpack().SplitItem_Button,
                      &controller->backpack().DropItem_Button})
        EXPECT_FALSE((*ref)->activeSelf());
    ASSERT_EQ(box->storageItems.size(), 3u) << "the wood taken out, the apples in two stacks";
    // With the wood gone the order is stone, apples, apples, so index 1 moves from wood to the
    // first apple stack.
    EXPECT_EQ(box->storageItems[1]->itemName, "Apple");
}

TEST_F(StorageTest, AddingToTheBoxWritesTheStorageRecord) {
    // The box is closed here, so the new entry goes to the end of the stored list and is saved at
    // once, without the panel being opened.
    box->addItemToStorage(38, 6);
    const auto record = nlohmann::json::parse(Prefs::getString("DataStorage1"));
    ASSERT_EQ(record.at("Items").size(), 4u);
    EXPECT_EQ(record.at("Items").at(3).at("itemID"), 38);
    EXPECT_EQ(record.at("Items").at(3).at("itemValue"), 6);

    openAndWait();
    box->addItemToStorage(40, 2);
    // Opening turns the four entries into five stacks, since 25 apples become 20 and 5. The metal
    // added to the open box makes six, and the record then follows the panel's division.
    EXPECT_EQ(storagePanel->getItemList().size(), 6u)
        << "four stored entries, the apples in two stacks, and the new one";
    EXPECT_EQ(nlohmann::json::parse(Prefs::getString("DataStorage1")).at("Items").size(), 6u);
}

TEST_F(StorageTest, AFullBoxRefusesMore) {
    auto db = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    // Fills the list directly, one stack per panel slot, so the box is full while closed and
    // before addItemToStorage has been called.
    while (box->storageItems.size() < storagePanel->slots().size())
        box->storageItems.push_back(db->getItemByID(43));
    engine::LogCapture log;
    // The return value is the number of units that found no place: all 3 here, and 0 when
    // everything fits. A caller that ignored it would lose items.
    EXPECT_EQ(box->addItemToStorage(38, 3), 3) << "the caller keeps what the box refused";
    EXPECT_EQ(box->storageItems.size(), storagePanel->slots().size());
    EXPECT_TRUE(log.contains("the box is full"));
    // An id the database does not have. Nothing is checked afterwards; the call only has to
    // return.
    box->addItemToStorage(999, 1);
}

TEST_F(StorageTest, AClosedBoxTakesNoStackAboveItsLimitAndOnlyWhatItHasRoomFor) {
    auto db = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    // Leaves exactly two slots free. Adding 2 on the left avoids a subtraction, which would wrap
    // around on these unsigned sizes if there were fewer than two slots.
    while (box->storageItems.size() + 2 < storagePanel->slots().size())
        box->storageItems.push_back(db->getItemByID(43));
    EXPECT_EQ(box->addItemToStorage(36, 45), 5) << "two stacks of 20 apples, and no room for the rest";
    ASSERT_EQ(box->storageItems.size(), storagePanel->slots().size());
    EXPECT_EQ(box->storageItems.back()->itemValue, 20);
    const auto record = nlohmann::json::parse(Prefs::getString("DataStorage1")).at("Items");
    EXPECT_EQ(record.back().at("itemID"), 36);
    EXPECT_EQ(record.back().at("itemValue"), 20);
    EXPECT_EQ(record.at(record.size() - 2).at("itemValue"), 20);
}

// A record of 24 stones and two entries of less than one unit: one slot short of the box's 25.
std::string recordWithEmptyEntries() {
    nlohmann::json items = nlohmann::json::array();
    items.push_back({{"itemID", 45}, {"itemValue", 0}});
    // Counting the two empty entries would give 26, more than the 25 slots. Skipping them leaves
    // 24 and room for one more stack. They stand first and last so that both ends of the list are
    // covered.
    for (int i = 0; i < 24; ++i) items.push_back({{"itemID", 43}, {"itemValue", 1}});
    items.push_back({{"itemID", 36}, {"itemValue", -3}});
    return nlohmann::json{{"Items", items}}.dump();
}

// A stored record of 29 known stacks for the 25 slots, and an entry of an item this build does not
// know (from a newer one) with a field of its own.
std::string recordOverflowing() {
    nlohmann::json items = nlohmann::json::array();
    // The amounts run from 1 to 29, so each stack can be told apart by its amount: 1 to 25 fit, 26
    // to 29 do not.
    for (int i = 0; i < 29; ++i) items.push_back({{"itemID", 43}, {"itemValue", i + 1}});
    items.push_back({{"itemID", 999}, {"itemValue", 3}, {"comesLater", "kept"}});
    return nlohmann::json{{"Items", items}}.dump();
}

class OverflowingStorageTest : public StorageTest {
protected:
    // The base constructor has already run the scene when this body sets the spawn hook, so the
    // hook records what comes out from then on, which is when the box is opened.
    OverflowingStorageTest() : StorageTest(recordOverflowing()) {
        GroundDrop::spawn = [this](std::shared_ptr<Item> item, engine::Vector3 at) {
            dropped.push_back(item->itemValue);
            EXPECT_LT(engine::Vector3::distance(at, box->transform().position()), 2.0f) << "beside the box";
            return GameObject::create(item->itemName);
        };
    }
    // The hook is static and captures this fixture, so it has to be cleared before the fixture is
    // gone; a later drop would otherwise call into a destroyed object.
    ~OverflowingStorageTest() override { GroundDrop::spawn = nullptr; }
    // The stored box record's entries.
    static nlohmann::json stored() { return nlohmann::json::parse(Prefs::getString("DataStorage1")).at("Items"); }
    // Looks for the extra field as well as the id and amount. An entry that was parsed into an
    // item and written again would lose comesLater and fail here.
    static bool keepsTheUnknownEntry(const nlohmann::json& items) {
        return std::any_of(items.begin(), items.end(), [](const nlohmann::json& e) {
            return e.at("itemID") == 999 && e.at("itemValue") == 3 && e.value("comesLater", "") == "kept";
        });
    }
    std::vector<int> dropped;
};

// Nothing stored is lost: the stacks the box has no room for come out beside it, and the entry of
// an unknown item stays in the record through every rewrite, untouched.
TEST_F(OverflowingStorageTest, StacksBeyondTheSlotsLieBesideTheBoxAndUnknownEntriesStayInTheRecord) {
    openAndWait();
    EXPECT_EQ(contents(storagePanel).back(), "Stone x25");
    EXPECT_EQ(dropped, (std::vector<int>{26, 27, 28, 29}));
    nlohmann::json items = stored();
    EXPECT_EQ(items.size(), 26u) << "the 25 stacks in the box and the unknown entry";
    EXPECT_TRUE(keepsTheUnknownEntry(items));

    box->openstorage();  // closing rewrites the record from the panel
    runSeconds(0.6f);
    EXPECT_EQ(box->addItemToStorage(38, 1), 1) << "the box is full";
    openAndWait();
    // The first opening already took the four surplus stacks out, and the rewritten record holds
    // only what fits, so a second opening must not drop them again.
    EXPECT_EQ(dropped.size(), 4u) << "nothing more comes out";
    box->openstorage();
    runSeconds(0.6f);
    items = stored();
    EXPECT_EQ(items.size(), 26u);
    EXPECT_TRUE(keepsTheUnknownEntry(items));
}

// Catches the log from before the box starts (a base is built before the fixture's steps).
struct StartLog {
    engine::LogCapture log;
};

// StartLog has to stay first in the base list: bases are built in that order, and the StorageTest
// constructor already runs the steps in which the skipped entries are logged.
class EmptyEntriesStorageTest : protected StartLog, public StorageTest {
protected:
    EmptyEntriesStorageTest() : StorageTest(recordWithEmptyEntries()) {}
};

// Stored entries of less than one unit are skipped with a log line that names them when the box
// starts: they take no slot, so the box still has room, and they are not written back.
TEST_F(EmptyEntriesStorageTest, EntriesOfNoUnitsAreSkippedAndTakeNoSlot) {
    ASSERT_EQ(storagePanel->slots().size(), 25u);
    // Each line names the entry, by its id where the record gave no name.
    EXPECT_TRUE(log.contains("a stored entry id 45 holds 0 units; skipped"));
    EXPECT_TRUE(log.contains("a stored entry id 36 holds -3 units; skipped"));
    // A result of 0 means all 6 units fitted: 24 real stacks plus this one fill the 25 slots
    // exactly.
    EXPECT_EQ(box->addItemToStorage(38, 6), 0);
    const auto record = nlohmann::json::parse(Prefs::getString("DataStorage1")).at("Items");
    ASSERT_EQ(record.size(), 25u);
    for (const auto& entry : record) EXPECT_GE(entry.at("itemValue").get<int>(), 1) << entry.dump();
    EXPECT_EQ(record.back().at("itemID"), 38);
}

}  // namespace
}  // namespace invtest
