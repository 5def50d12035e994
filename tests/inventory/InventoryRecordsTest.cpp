/*
 * Checks how inventories are written to and restored from the JSON records kept in Prefs, and what
 * a rewrite sets off: mission goals and first-pickup help. A panel's items go through a shared
 * staging list into a record whose key ends in the current save slot, such as DataInventory1. A
 * restore runs the other way about half a second after start-up, and writes that arrive before it
 * is done have to wait. Unreadable records are copied to a key ending in ".bak" before they can be
 * overwritten. Several tests set static state such as the save slot, which the key and the goals
 * depend on.
 */
#include <nlohmann/json.hpp>

#include <vector>

#include "gameplay/SceneLayout.h"
#include "inventory/InventoryFixture.h"
#include "platform/core/Log.h"

namespace invtest {
namespace {

using engine::Prefs;

TEST_F(InventoryTest, TheRecordHoldsTheSlotsInOrderAndARestoreFillsTheFirstSlots) {
    Inventory* inv = mainPanel();
    put(inv, 0, 45, 3);
    // The gaps between slots 0, 3 and 7 are deliberate. The record keeps the order of the stacks
    // but not their slot numbers, so the restore packs them into slots 0, 1 and 2.
    put(inv, 3, 43, 4);
    put(inv, 7, 36, 2);
    inv->updateDataBaseStroage();
    const std::string record = Prefs::getString("DataInventory1");
    EXPECT_THAT(entries(record),
                ::testing::ElementsAre(std::pair{45, 3}, std::pair{43, 4}, std::pair{36, 2}));

    inv->gameObject()->setActive(false);
    Inventory* next = mainPanel();
    step();
    EXPECT_TRUE(next->restorePending());
    // The two waits add up to 0.6 seconds and straddle the half-second delay: the panel is still
    // empty after 0.4, and filled after the rest.
    runSeconds(0.4f);
    EXPECT_TRUE(next->getItemList().empty()) << "nothing comes back before half a second";
    runSeconds(0.2f);
    EXPECT_THAT(contents(next),
                ::testing::ElementsAreArray({"Wood x3", "Stone x4", "Apple x2", "", "", "", "", "", "",
                                             "",        "",         "",         "", "", "", "", "", "",
                                             "",        "",         "",         "", "", "", ""}));
    EXPECT_FALSE(next->isFetch);
    EXPECT_EQ(Prefs::getString("DataInventory1"), record) << "restoring writes nothing";
}

TEST_F(InventoryTest, TheRecordIsCompactJsonWithTwelveMembersPerItemInFieldOrder) {
    Inventory* inv = mainPanel();
    put(inv, 0, 45, 3);
    inv->updateDataBaseStroage();
    const std::string record = Prefs::getString("DataInventory1");
    EXPECT_EQ(record.find('\n'), std::string::npos);
    EXPECT_EQ(record.find(": "), std::string::npos);
    // ordered_json keeps members as they stand in the text. The plain json type sorts them by
    // name, which would hide a change in field order.
    const auto parsed = nlohmann::ordered_json::parse(record);
    ASSERT_EQ(parsed.size(), 1u);
    const auto& item = parsed.at("Items").at(0);
    std::vector<std::string> members;
    for (const auto& [name, value] : item.items()) members.push_back(name);
    EXPECT_THAT(members, ::testing::ElementsAre("itemName", "itemID", "itemDesc", "itemIcon", "itemModel",
                                                "itemValue", "itemType", "itemWeight", "maxStack",
                                                "indexItemInList", "rarity", "itemAttributes"));
    EXPECT_EQ(item.at("itemIcon"), nlohmann::ordered_json::parse(R"({"path":"Icons/Wood"})"));
    EXPECT_EQ(item.at("itemModel"), nlohmann::ordered_json::parse(R"({"path":"Models/Wood"})"));
    EXPECT_TRUE(item.at("itemAttributes").is_array());
}

TEST_F(InventoryTest, EachSaveSlotKeepsItsOwnRecords) {
    // Records for save slot 1 are planted by hand, so the test can show that writes made under
    // slot 2 leave them exactly as they were.
    Prefs::setString("DataInventory1", R"({"Items":[{"itemID":43,"itemValue":9}]})");
    Prefs::setString("DataStorage1", R"({"Items":[]})");
    MainMenuController::slotvalue = 2;
    Inventory* inv = mainPanel();
    put(inv, 0, 45, 3);
    inv->updateDataBaseStroage();
    inv->storageRecord = engine::Resources::load<ItemDataBaseList>("PlayerStorage");
    inv->storageRecord->itemList = {itemAt(inv, 0)};
    inv->SaveStorageData();
    EXPECT_THAT(entries(Prefs::getString("DataInventory2")), ::testing::ElementsAre(std::pair{45, 3}));
    EXPECT_THAT(entries(Prefs::getString("DataStorage2")), ::testing::ElementsAre(std::pair{45, 3}));
    EXPECT_EQ(Prefs::getString("DataInventory1"), R"({"Items":[{"itemID":43,"itemValue":9}]})");
    EXPECT_EQ(Prefs::getString("DataStorage1"), R"({"Items":[]})");

    inv->ReturnInventoryData();
    EXPECT_EQ(inv->LoadInventoryList.size(), 1u);
    // Only the slot number changes between the two loads, on the same panel. The first load gives
    // the one Wood saved under slot 2, and this one gives the Stone with id 43 planted under slot
    // 1.
    MainMenuController::slotvalue = 1;
    inv->ReturnInventoryData();
    ASSERT_EQ(inv->LoadInventoryList.size(), 1u);
    EXPECT_EQ(inv->LoadInventoryList[0]->itemID, 43) << "the key is formed at each access";
}

TEST_F(InventoryTest, AHandWrittenRecordRestoresItsKnownEntries) {
    // Each entry tries another shape. Members that are not known are ignored, while the null, the
    // id 777 and the plain string yield no item. An entry without itemID is treated as id 0 and
    // also yields none, and one without itemValue counts as one unit. The 30 apples exceed the
    // stack size of 20 and come back as 20 and 10.
    Prefs::setString("DataInventory1", R"({"Items":[
        {"itemID":45,"itemValue":7,"colour":"red","extra":{"a":[1,2]}},
        null,
        {"itemID":777,"itemValue":2},
        {"itemValue":3},
        "not an item",
        {"itemID":43},
        {"itemID":36,"itemValue":30}
    ],"Version":3})");
    Inventory* inv = mainPanel();
    engine::LogCapture log;
    step();
    runSeconds(0.5f);
    const auto shown = contents(inv);
    EXPECT_THAT(std::vector<std::string>(shown.begin(), shown.begin() + 5),
                ::testing::ElementsAre("Wood x7", "Stone x1", "Apple x20", "Apple x10", ""))
        << "an amount above the stack size comes back as full stacks and the rest";
    EXPECT_TRUE(log.contains("no item with id 777"));
    EXPECT_TRUE(log.contains("no item with id 0"));
    EXPECT_TRUE(log.contains("not an item"));
}

// A newer build's item is not this one's to drop: its entry stays in the backpack record as it
// was, once, however often the record is written again.
TEST_F(InventoryTest, AnEntryOfAnItemThisBuildDoesNotKnowStaysInTheBackpackRecord) {
    Prefs::setString("DataInventory1",
                     R"({"Items":[{"itemID":45,"itemValue":7},{"itemID":777,"itemValue":2,"colour":"red"}]})");
    Inventory* inv = mainPanel();
    step();
    runSeconds(0.5f);
    ASSERT_EQ(contents(inv).front(), "Wood x7");
    // A new stack gives the record something fresh to hold. It is then written twice, since an
    // entry carried over on each write could otherwise pile up unnoticed.
    put(inv, 1, 43, 3);
    inv->updateDataBaseStroage();
    inv->updateDataBaseStroage();
    const auto record = nlohmann::json::parse(Prefs::getString("DataInventory1")).at("Items");
    int known = 0;
    std::vector<nlohmann::json> unknown;
    for (const auto& entry : record) {
        if (entry.at("itemID") == 777)
            unknown.push_back(entry);
        else
            ++known;
    }
    EXPECT_EQ(known, 2) << record.dump();
    ASSERT_EQ(unknown.size(), 1u) << record.dump();
    // The whole entry is compared, including the "colour" member, so carrying over just the id and
    // amount would not be enough.
    EXPECT_EQ(unknown[0], nlohmann::json::parse(R"({"itemID":777,"itemValue":2,"colour":"red"})"));
}

TEST_F(InventoryTest, ADamagedRecordRestoresNothingAndIsKeptAside) {
    // The text breaks off after a complete first entry. Even so nothing is restored: a record that
    // does not parse as a whole is not salvaged entry by entry.
    const std::string damaged = R"({"Items":[{"itemID":45,"itemValue":3},)";
    Prefs::setString("DataInventory1", damaged);
    Inventory* inv = mainPanel();
    engine::LogCapture log;
    step();
    runSeconds(0.5f);
    EXPECT_TRUE(inv->getItemList().empty());
    EXPECT_TRUE(log.contains("DataInventory1"));
    EXPECT_EQ(Prefs::getString("DataInventory1.bak"), damaged);

    // This add rewrites the record with good data. The backup must still hold the damaged text
    // afterwards, so an ordinary write may not refresh it.
    inv->addItemToInventory(43, 2);
    EXPECT_THAT(entries(Prefs::getString("DataInventory1")), ::testing::ElementsAre(std::pair{43, 2}));
    EXPECT_EQ(Prefs::getString("DataInventory1.bak"), damaged);
}

TEST_F(InventoryTest, ADamagedRecordIsKeptAsideEvenWhenItIsOverwrittenBeforeItIsRead) {
    // The first two texts are valid JSON of the wrong shape, a bare array and an "Items" that is
    // no array, and the third is not JSON at all. Each is overwritten by a save with no load
    // before it, so the writer itself has to examine the old text. The backup is replaced on each
    // pass and holds the latest damaged text.
    for (const char* text : {"[1,2,3]", "{\"Items\":5}", "\x01\x02garbage"}) {
        Prefs::setString("DataStorage1", text);
        Inventory* inv = panel();
        inv->SaveStorageData();
        EXPECT_EQ(Prefs::getString("DataStorage1.bak"), text);
        EXPECT_EQ(Prefs::getString("DataStorage1"), R"({"Items":[]})");
    }
}

TEST_F(InventoryTest, AMissingRecordLeavesTheLoadListAlone) {
    Inventory* inv = panel();
    auto db = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    inv->LoadStorageList = {db->getItemByID(45)};
    // No record exists under the key yet, and that is not the same as an empty one: a missing
    // record keeps the list's one item, while the empty "Items" written next clears it.
    inv->ReturnStorageData();
    EXPECT_EQ(inv->LoadStorageList.size(), 1u);
    Prefs::setString("DataStorage1", R"({"Items":[]})");
    inv->ReturnStorageData();
    EXPECT_TRUE(inv->LoadStorageList.empty());
}

TEST_F(InventoryTest, AddsDuringARestoreOrWhileTheStorageFillsLeaveTheRecordAlone) {
    Prefs::setString("DataInventory1", R"({"Items":[{"itemID":45,"itemValue":3}]})");
    Inventory* inv = mainPanel();
    // Either condition alone must stop the write: isFetch set on the panel, or the static
    // storageflag being false. They are tried one at a time, and storageflag is put back to true
    // because other tests share it.
    inv->isFetch = true;
    inv->addItemToInventory(43, 1);
    inv->isFetch = false;
    StorageInventory::storageflag = false;
    inv->addItemToInventory(43, 1);
    StorageInventory::storageflag = true;
    EXPECT_EQ(Prefs::getString("DataInventory1"), R"({"Items":[{"itemID":45,"itemValue":3}]})");
}

TEST_F(InventoryTest, AWriteWhileARestoreIsPendingWaitsForTheRestore) {
    Prefs::setString("DataInventory1",
                     R"({"Items":[{"itemID":45,"itemValue":3},{"itemID":43,"itemValue":4}]})");
    Inventory* inv = mainPanel();
    step();
    step();
    inv->addItemToInventory(36, 1);  // e.g. the start-up apple, in the frame after the panel emptied
    // Still the old two entries. Writing now would have replaced them with the single apple, and
    // the Wood and Stone waiting to be restored would be lost.
    EXPECT_THAT(entries(Prefs::getString("DataInventory1")),
                ::testing::ElementsAre(std::pair{45, 3}, std::pair{43, 4}));
    // The restore adds its items after the apple, which already holds the first slot, and the
    // postponed write then records all three in slot order.
    runSeconds(0.5f);
    EXPECT_THAT(entries(Prefs::getString("DataInventory1")),
                ::testing::ElementsAre(std::pair{36, 1}, std::pair{45, 3}, std::pair{43, 4}));
    EXPECT_EQ(inv->getItemList().size(), 3u);
}

TEST_F(InventoryTest, TheStorageRecordIsWrittenOnlyWhileItsPanelIsShown) {
    Inventory* main = mainPanel();
    Inventory* storage = panel("Storage", "Panel - Storage");
    for (Inventory* inv : {main, storage}) {
        inv->StoragePannel = storage->gameObject();
        inv->InventoryPannel = main->gameObject();
    }
    put(storage, 2, 43, 5);
    put(main, 1, 45, 2);
    // A known empty record, so that an unwanted write of the five Stone would show up. With the
    // storage panel hidden, only the main inventory's record may change.
    Prefs::setString("DataStorage1", "{\"Items\":[]}");
    storage->gameObject()->setActive(false);
    main->PlayerStorageUpdateList();
    EXPECT_EQ(Prefs::getString("DataStorage1"), "{\"Items\":[]}");
    EXPECT_THAT(entries(Prefs::getString("DataInventory1")), ::testing::ElementsAre(std::pair{45, 2}));

    storage->gameObject()->setActive(true);
    main->gameObject()->setActive(false);
    // The key is deleted so that its absence afterwards proves the hidden main panel was not
    // written, which comparing an unchanged text could not show.
    Prefs::deleteKey("DataInventory1");
    main->PlayerStorageUpdateList();
    EXPECT_THAT(entries(Prefs::getString("DataStorage1")), ::testing::ElementsAre(std::pair{43, 5}));
    EXPECT_FALSE(Prefs::hasKey("DataInventory1"));
}

TEST_F(InventoryTest, TheStagingListsAreSharedByName) {
    Inventory* a = panel("MainInventory");
    Inventory* b = panel();
    put(a, 0, 45, 1);
    a->updateDataBaseStroage();
    // Loading the list by name gives the same object that the first panel filled, so this panel
    // sees those items without any copying. A change to an item through one panel therefore shows
    // in the other's list.
    b->inventoryRecord = engine::Resources::load<ItemDataBaseList>("InventoryStorage");
    ASSERT_EQ(b->inventoryRecord->itemList.size(), 1u);
    EXPECT_EQ(b->inventoryRecord->itemList[0], itemAt(a, 0)) << "the list holds the live records";
}

// ---- mission goals ----

struct GoalCase {
    const char* name;
    int mission;
    std::vector<std::pair<int, int>> stacks;  // (id, amount) in slot order
    int missionAfter;
    bool taskDoneShown;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const GoalCase& c, std::ostream* os) { *os << c.name; }
};

// Plants a mission number, places the row's stacks from slot 0 upwards and rewrites the record
// once, then reads the mission number and the dialog.
class MissionGoals : public InventoryTest, public ::testing::WithParamInterface<GoalCase> {};

TEST_P(MissionGoals, RunOnEveryRewrite) {
    const GoalCase& c = GetParam();
    Prefs::setInt("Mission1", c.mission);
    Inventory* inv = mainPanel();
    for (size_t i = 0; i < c.stacks.size(); ++i)
        put(inv, static_cast<int>(i), c.stacks[i].first, c.stacks[i].second);
    inv->updateDataBaseStroage();
    EXPECT_EQ(Prefs::getInt("Mission1"), c.missionAfter);
    EXPECT_EQ(controller->dialogs().TaskDoneDlg->activeSelf(), c.taskDoneShown);
}

// Amounts are added over stacks, so 12 + 9 = 21 apples meet the goal of 20 at mission 7. Once it
// is met, a further stack in the same rewrite must not push the mission past 8. Missions 2 and 3
// advance without the dialog, and mission 25 shows the dialog without advancing.
INSTANTIATE_TEST_SUITE_P(
    Goals, MissionGoals,
    ::testing::Values(GoalCase{"applesAtMission7CountedOverStacks", 7, {{36, 12}, {36, 9}}, 8, true},
                      GoalCase{"twentyApplesAtMission7", 7, {{36, 20}}, 8, true},
                      GoalCase{
                          "aLaterStackAfterTheGoalCompletesNothingMore", 7, {{36, 20}, {36, 3}}, 8, true},
                      GoalCase{"tenApplesAtMission2", 2, {{36, 10}}, 3, false},
                      GoalCase{"nineApplesAtMission2", 2, {{36, 9}}, 2, false},
                      GoalCase{"fourCoconutsAtMission3", 3, {{37, 4}}, 4, false},
                      // Both rows are checked at mission 2, but one scene hands in once: the apples
                      // raise the mission to 3 and the coconuts count after the reload.
                      GoalCase{"bothRowsCheckedOneHandInPerScene", 2, {{36, 10}, {37, 4}}, 3, false},
                      GoalCase{"applesCountNothingAtMission3Alone", 3, {{36, 9}}, 3, false},
                      GoalCase{"fiveLeatherAtMission18", 18, {{39, 5}}, 19, true},
                      GoalCase{"leatherCountsNothingAtMission7", 7, {{39, 15}}, 7, false},
                      GoalCase{"fiveScrewsAtMission25ShowTheDialog", 25, {{49, 5}}, 25, true},
                      GoalCase{"fourScrewsAtMission25", 25, {{49, 4}}, 25, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The last mission's goal is looked at on every rewrite of the record: the screws held, in any
// stacks; other items do not count.
TEST_F(InventoryTest, TheLastMissionCountsTheScrewsHeldAtEveryRewrite) {
    Prefs::setInt("Mission1", 25);
    Inventory* inv = mainPanel();
    put(inv, 0, 49, 5);
    inv->updateDataBaseStroage();
    EXPECT_EQ(Prefs::getInt("LastMission1"), 25);
    GameObject* banner = scene_layout::taskDoneBanner(controller->dialogs().TaskDoneDlg.get());
    EXPECT_TRUE(banner->activeSelf());

    // Hidden by hand, so that the checks below depend on what the next rewrites do and not on the
    // dialog left open by the first one.
    controller->dialogs().TaskDoneDlg->setActive(false);
    // Changes the live item in the slot from five screws to one. With the nine Wood the panel
    // holds ten units, so a count that ignored the item id would wrongly pass five.
    itemAt(inv, 0)->itemValue = 1;
    put(inv, 1, 45, 9);
    inv->updateDataBaseStroage();
    EXPECT_FALSE(controller->dialogs().TaskDoneDlg->activeSelf()) << "one screw held; the wood does not count";

    // 1 + 4 = 5 screws over slots 0 and 2 reach the goal again, so it is checked afresh at each
    // rewrite and not just the first time.
    put(inv, 2, 49, 4);
    inv->updateDataBaseStroage();
    EXPECT_TRUE(controller->dialogs().TaskDoneDlg->activeSelf()) << "five screws held in two stacks";
}

TEST_F(InventoryTest, HandInsFillTheVitalAndClearTheControllersCount) {
    Prefs::setInt("Mission1", 2);
    // A leftover count, so that the 0 expected after the hand-in shows a real reset.
    MissionState::AppleCount = 4;
    Inventory* inv = mainPanel();
    put(inv, 0, 36, 10);
    inv->updateDataBaseStroage();
    EXPECT_EQ(MissionState::AppleCount, 0);
    EXPECT_EQ(Prefs::getFloat("Hunger1"), 100.0f);
    EXPECT_FALSE(controller->hud().Canvess->activeSelf());
}

// ---- first-pickup help ----

TEST_F(InventoryTest, TheFirstNewStackFromTheGroundShowsItsHelpOncePerSlot) {
    // The help card depends on this flag being set before the item is added.
    // ItemsNotFromTheGroundAskForNoHelp leaves it alone and expects neither a card nor a stored
    // key.
    GameController::dailyrewardflg = true;
    Inventory* inv = mainPanel();
    inv->addItemToInventory(45, 2);
    EXPECT_TRUE(controller->dialogs().HelpDialoug->activeSelf());
    EXPECT_EQ(Prefs::getString("WoodHelp1"), "Done");

    // With the card closed by hand, another new stack, a top-up of an existing stack and a plain
    // rewrite must all leave it closed, because "WoodHelp1" is already stored.
    controller->dialogs().HelpDialoug->setActive(false);
    inv->addItemToInventory(45, 2);
    inv->addToExistingStack(45, 1);
    inv->updateDataBaseStroage();
    EXPECT_FALSE(controller->dialogs().HelpDialoug->activeSelf());

    inv->addItemToInventory(44, 1);  // no help card for it
    EXPECT_FALSE(controller->dialogs().HelpDialoug->activeSelf());

    // The mark is stored per save slot, so under slot 2 the same item shows its card again.
    MainMenuController::slotvalue = 2;
    inv->addItemToInventory(45, 1);
    EXPECT_TRUE(controller->dialogs().HelpDialoug->activeSelf());
    EXPECT_EQ(Prefs::getString("WoodHelp2"), "Done");
}

TEST_F(InventoryTest, ItemsNotFromTheGroundAskForNoHelp) {
    Inventory* inv = mainPanel();
    inv->addItemToInventory(36, 1);
    EXPECT_FALSE(controller->dialogs().HelpDialoug->activeSelf());
    EXPECT_FALSE(Prefs::hasKey("AppleHelp1"));
}

TEST_F(InventoryTest, JsonHelperRoundTripsAndDropsNullEntries) {
    auto db = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    const ItemPtr wood = db->getItemByID(45);
    wood->itemValue = 12;
    // Three entries go in and two come out. The null is left out rather than written, so the
    // second item read back is the one with id 58.
    const std::string text = JsonHelper::ToJson({wood, nullptr, db->getItemByID(58)});
    const auto back = JsonHelper::FromJson(text);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[0]->itemValue, 12);
    EXPECT_EQ((*back)[1]->itemAttributes->at(0), (ItemAttribute{"Slots", 24}));
    EXPECT_EQ(JsonHelper::ToJson({}), R"({"Items":[]})");
    std::string error;
    // Valid JSON without an "Items" member is an error, not an empty list. The result is empty and
    // the reason goes to the optional error string.
    EXPECT_FALSE(JsonHelper::FromJson("{}", &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace invtest
