/*
 * Checks how the player reacts to its inventories: choosing a bag, resizing it when a backpack is
 * put on or taken off, applying item attributes, saving after a consumption and opening panels by
 * key. makePlayer builds the panels and the player, and must run first because the member pointers
 * are null until then. Equip and consume calls are made on a panel and their effects are read from
 * the player, which hears them as events while it is enabled. Stacks that no longer fit a bag
 * appear as pick-up objects in the scene. Start-up hides the panels, so tests that need one shown
 * open it again.
 */
#include <algorithm>
#include <set>
#include <tuple>

#include "items/CraftGrid.h"
#include "items/EquipmentSystem.h"
#include "inventory/InventoryFixture.h"
#include "items/PlayerInventory.h"
#include "platform/core/Log.h"
#include "stations/PickUpItem.h"

namespace invtest {
namespace {

using engine::Prefs;

// The player (tagged "Player") with its inventory panels: a small and a large main inventory,
// the equipment panel and the craft grid.
class PlayerInventoryTest : public InventoryTest {
protected:
    // The two bags as the game builds them: 4 x 3 and 6 x 4.
    void makePlayer() {
        small = panel("MainInventory");
        large = panel("MainInventory");
        for (auto [bag, columns, rows] : {std::tuple{small, 4, 3}, std::tuple{large, 6, 4}}) {
            bag->width = columns;
            bag->height = rows;
            // Called without arguments, the resize takes its columns and rows from the width and
            // height fields set just above.
            bag->updateSlotAmount();
        }
        equipment = panel("EquipmentSystem");
        equipment->gameObject()->addComponent<EquipmentSystem>();
        equipment->getPrefabs();
        craft = panel("CraftSystem");
        craft->gameObject()->addComponent<CraftGrid>();
        craft->getPrefabs();
        controller->backpack().InventoryPannel = small->gameObject();

        playerObject = GameObject::create("Player");
        playerObject->setTag("Player");
        // A position away from the origin, so the backpack test can tell that dropped items appear
        // at the player.
        playerObject->transform().setPosition({10, 0, 5});
        controller->player().PlayerObj = playerObject;
        // The order of the bags matters: bag level 2 selects the second one, the large bag, and
        // lower levels select the first.
        player = playerObject->addComponent<PlayerInventory>(
            std::vector<engine::Ref<GameObject>>{small->gameObject(), large->gameObject()});
        player->characterSystem = equipment->gameObject();
        player->craftSystem = craft->gameObject();
    }
    // Makes the main inventory a width × height grid holding `count` Wood stacks of 1..count units.
    std::vector<ItemPtr> fill(int columns, int rows, int count) {
        small->width = columns;
        small->height = rows;
        small->updateSlotAmount();
        std::vector<ItemPtr> placed;
        for (int i = 0; i < count; ++i) placed.push_back(put(small, i, 45, i + 1));
        return placed;
    }
    static std::vector<PickUpItem*> groundItems() { return GameObject::findObjectsOfType<PickUpItem>(); }
    std::shared_ptr<Item> item(int id) {
        return engine::Resources::load<ItemDataBaseList>("ItemDatabase")->getItemByID(id);
    }

    Inventory *small = nullptr, *large = nullptr, *equipment = nullptr, *craft = nullptr;
    GameObject* playerObject = nullptr;
    PlayerInventory* player = nullptr;
};

TEST_F(PlayerInventoryTest, TheBagLevelOfTheSlotPicksTheMainInventory) {
    // Level 0 stands for a missing key, which must give the small bag just as level 1 does. Each
    // pass calls makePlayer again, so the members point at that pass's new panels.
    for (auto [level, expectLarge] : {std::pair{0, false}, std::pair{1, false}, std::pair{2, true}}) {
        if (level == 0)
            Prefs::deleteKey("BagPack1");
        else
            Prefs::setInt("BagPack1", level);
        makePlayer();
        EXPECT_EQ(player->inventory.get(), (expectLarge ? large : small)->gameObject())
            << "bag level " << level;
    }
    // The large bag is still selected from the last pass. Reselecting reads the stored level
    // again, so the same player moves back to the small bag.
    Prefs::setInt("BagPack1", 1);
    player->reselectMainInventory();
    EXPECT_EQ(player->inventory.get(), small->gameObject());
    EXPECT_EQ(player->mainInventory.get(), small);
}

TEST_F(PlayerInventoryTest, ABackpackOfSixSlotsDropsTheItemsBeyondSixAtThePlayer) {
    makePlayer();
    const auto placed = fill(4, 3, 9);
    // The bag becomes 3 x 2. Of the nine stacks the first six keep their slots, and those at
    // indexes 6, 7 and 8 are dropped as the same records, not as copies.
    small->EquiptItem(item(55));  // "Slots" 6
    EXPECT_EQ(small->width, 3);
    EXPECT_EQ(small->height, 2);
    EXPECT_EQ(small->slots().size(), 6u);
    EXPECT_EQ(small->ItemsInInventory.size(), 6u);
    const auto dropped = groundItems();
    ASSERT_EQ(dropped.size(), 3u);
    std::set<ItemPtr> droppedRecords;
    for (PickUpItem* p : dropped) {
        droppedRecords.insert(p->item);
        EXPECT_EQ(p->transform().position(), (engine::Vector3{10, 0, 5}));
    }
    EXPECT_EQ(droppedRecords, (std::set<ItemPtr>{placed[6], placed[7], placed[8]}));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(itemAt(small, i), placed[static_cast<size_t>(i)]);
}

TEST_F(PlayerInventoryTest, ScatteredItemsAreCompactedSoNothingIsLostOrDoubled) {
    makePlayer();
    small->width = 6;
    small->height = 4;
    small->updateSlotAmount();
    std::set<ItemPtr> all;
    // Fourteen stacks, eleven in slots 0 to 10 and three in slots 20 to 22. With 12 slots left,
    // slot 11 can take one of the far three, so exactly two have to be dropped.
    for (int s : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 21, 22}) all.insert(put(small, s, 43, s + 1));
    small->UnEquipItem1(item(56));  // a backpack comes off: back to 12 slots
    EXPECT_EQ(small->slots().size(), 12u);
    std::set<ItemPtr> kept(small->ItemsInInventory.begin(), small->ItemsInInventory.end());
    std::set<ItemPtr> dropped;
    for (PickUpItem* p : groundItems()) dropped.insert(p->item);
    EXPECT_EQ(kept.size(), 12u);
    EXPECT_EQ(dropped.size(), 2u);
    for (const ItemPtr& i : dropped) EXPECT_EQ(kept.count(i), 0u) << "a dropped stack is not in the bag too";
    // Merging the two sets must give back the original records. Together with the check above that
    // no dropped stack is still in the bag, this rules out both loss and doubling.
    kept.insert(dropped.begin(), dropped.end());
    EXPECT_EQ(kept, all);
}

TEST_F(PlayerInventoryTest, ABackpackTakenOffTheLargeBagLeavesItLargeAndDropsNothing) {
    Prefs::setInt("BagPack1", 2);
    makePlayer();
    player->reselectMainInventory();
    ASSERT_EQ(player->mainInventory.get(), large);
    std::set<ItemPtr> all;
    // Nineteen stacks are more than a 12-slot bag could hold, so shrinking the large bag on
    // unequipping would drop some of them on the ground.
    for (int s = 0; s < 19; ++s) all.insert(put(large, s, 43, s + 1));
    large->EquiptItem(item(58));  // the 24-slot pack put on
    large->UnEquipItem1(item(58));
    EXPECT_EQ(large->slots().size(), 24u);
    EXPECT_EQ(large->width, 6);
    EXPECT_TRUE(groundItems().empty());
    EXPECT_EQ(std::set<ItemPtr>(large->ItemsInInventory.begin(), large->ItemsInInventory.end()), all);
}

TEST_F(PlayerInventoryTest, ABagSizeOutsideTheTableChangesNothing) {
    makePlayer();
    fill(4, 3, 12);
    engine::LogCapture log;
    // No grid is defined for 10 slots. The request is logged and refused before anything moves,
    // though the bag is full and two stacks would not have fitted.
    player->changeInventorySize(10);
    EXPECT_TRUE(groundItems().empty());
    EXPECT_EQ(small->slots().size(), 12u);
    EXPECT_EQ(small->getItemList().size(), 12u);
    EXPECT_TRUE(log.contains("no bag holds 10 slots"));
}

TEST_F(PlayerInventoryTest, EachBackpackAttributeCompactsTheBag) {
    makePlayer();
    small->width = 4;
    small->height = 3;
    small->updateSlotAmount();
    const ItemPtr wood = put(small, 5, 45, 1);
    // None of the three attributes is "Slots", so the pack has no size to apply. Equipping it
    // still moves the Wood from slot 5 to slot 0, and the bag stays at 4 x 3.
    auto pack =
        std::make_shared<Item>("Sack", 90, "", engine::AssetRef(), engine::AssetRef(), 1, ItemType::Backpack,
                               std::make_shared<std::vector<ItemAttribute>>(
                                   std::vector<ItemAttribute>{{"Armor", 1}, {"Mana", 2}, {"Health", 3}}));
    small->EquiptItem(pack);
    EXPECT_EQ(itemAt(small, 0), wood);
    EXPECT_EQ(small->slots().size(), 12u);
    small->UnEquipItem1(pack);
    EXPECT_EQ(small->width, 4);
    EXPECT_EQ(small->height, 3);
}

TEST_F(PlayerInventoryTest, GearMovesTheLimitsAndConsumablesTheCurrentValues) {
    makePlayer();
    auto with = [](ItemType type, std::vector<ItemAttribute> attributes) {
        return std::make_shared<Item>("Thing", 91, "", engine::AssetRef(), engine::AssetRef(), 1, type,
                                      std::make_shared<std::vector<ItemAttribute>>(std::move(attributes)));
    };
    small->EquiptItem(with(ItemType::Chest, {{"Armor", 5}, {"Damage", 3}, {"Slots", 99}}));
    EXPECT_EQ(player->maxArmor, 5);
    EXPECT_EQ(player->maxDamage, 3);
    // Taking gear off subtracts its own attributes from the limits, here 5 - 5 = 0 armor.
    small->UnEquipItem1(with(ItemType::Chest, {{"Armor", 5}}));
    EXPECT_EQ(player->maxArmor, 0);

    // The player starts at 60 health, as the disabled-player test shows, so 50 more would make 110
    // and is cut to 100. From 60 again, 30 more gives 90 with no cap involved.
    small->ConsumeItem(with(ItemType::Consumable, {{"Health", 50}}));
    EXPECT_EQ(player->currentHealth, 100) << "capped by maxHealth";
    player->currentHealth = 60;
    small->ConsumeItem(with(ItemType::Consumable, {{"Health", 30}}));
    EXPECT_EQ(player->currentHealth, 90);
}

TEST_F(PlayerInventoryTest, AConsumptionWritesTheShownPanelsHalfASecondLater) {
    makePlayer();
    step();
    runSeconds(0.5f);
    // Start-up has hidden the panel, and a hidden panel is not written, so it has to be shown
    // again before the consumption.
    small->gameObject()->setActive(true);
    small->StoragePannel = nullptr;
    small->InventoryPannel = small->gameObject();
    put(small, 0, 36, 3);
    small->ConsumeItem(itemAt(small, 0));
    // One frame is too short for the delayed write, so the key must still be missing here. It
    // appears after a further half second.
    step();
    EXPECT_FALSE(Prefs::hasKey("DataInventory1"));
    runSeconds(0.5f);
    EXPECT_TRUE(Prefs::hasKey("DataInventory1"));
}

TEST_F(PlayerInventoryTest, APendingWriteIsFinishedBeforeQuitting) {
    makePlayer();
    small->InventoryPannel = small->gameObject();
    put(small, 0, 36, 3);
    small->ConsumeItem(itemAt(small, 0));
    // Writes at once without waiting out the delay and cancels the scheduled call, so it cannot
    // run a second time later.
    player->finishPendingWrites();
    EXPECT_TRUE(Prefs::hasKey("DataInventory1"));
    EXPECT_FALSE(player->isInvoking("PlayerStorageUpdateList"));
}

TEST_F(PlayerInventoryTest, ADisabledPlayerHearsNoItemEvents) {
    makePlayer();
    player->setEnabled(false);
    // Consumed while the player is disabled, this item changes nothing. The same item adds 20 once
    // the player is enabled again, from 60 to 80.
    small->ConsumeItem(item(48));
    EXPECT_EQ(player->currentHealth, 60);
    player->setEnabled(true);
    small->ConsumeItem(item(48));
    EXPECT_EQ(player->currentHealth, 80);
}

TEST_F(PlayerInventoryTest, KeysOpenAndCloseThePanels) {
    makePlayer();
    step();
    runSeconds(0.5f);
    ASSERT_FALSE(small->gameObject()->activeSelf());
    auto keys = engine::Resources::load<KeyBindings>("InputManager");
    struct Toggle {
        int key;
        Inventory* grid;
    };
    for (const Toggle& t :
         {Toggle{keys->InventoryKeyCode, small}, Toggle{keys->CharacterSystemKeyCode, equipment}}) {
        engine::Input::tap(t.key);
        step();
        EXPECT_TRUE(t.grid->gameObject()->activeSelf());
        step();
        engine::Input::tap(t.key);
        step();
        EXPECT_FALSE(t.grid->gameObject()->activeSelf());
        step();
    }
}

TEST_F(PlayerInventoryTest, TheCraftKeyReturnsTheGridsItemsBeforeClosingIt) {
    makePlayer();
    step();
    runSeconds(0.5f);
    auto keys = engine::Resources::load<KeyBindings>("InputManager");
    engine::Input::tap(keys->CraftSystemKeyCode);
    step(2);
    ASSERT_TRUE(craft->gameObject()->activeSelf());
    put(craft, 0, 45, 4);
    put(craft, 4, 43, 2);
    engine::Input::tap(keys->CraftSystemKeyCode);
    step(2);
    EXPECT_FALSE(craft->gameObject()->activeSelf());
    EXPECT_TRUE(craft->getItemList().empty());
    // The bag's remaining slots read as empty strings, so the check asks only that both stacks are
    // among the contents, in whatever slots they landed.
    EXPECT_THAT(contents(small), ::testing::IsSupersetOf({"Wood x4", "Stone x2"}));
    EXPECT_TRUE(Prefs::hasKey("DataInventory1")) << "each new stack rewrote the record";
}

TEST_F(PlayerInventoryTest, ACraftItemTheFullBagCannotTakeStaysInTheGrid) {
    makePlayer();
    // Three Wood stacks fill a 3 x 1 bag, so there is neither a free slot nor a Stone stack to
    // join. The item must then stay in the grid instead of vanishing.
    fill(3, 1, 3);
    put(craft, 0, 43, 2);
    engine::LogCapture log;
    craft->gameObject()->getComponent<CraftGrid>()->backToInventory();
    step();
    EXPECT_EQ(craft->getItemList().size(), 1u);
    EXPECT_TRUE(log.contains("stays in the craft grid"));
}

TEST_F(PlayerInventoryTest, TheEquipmentPanelRegistersItselfAndCountsItsSlots) {
    makePlayer();
    auto* system = equipment->gameObject()->getComponent<EquipmentSystem>();
    EXPECT_EQ(system->itemTypeOfSlots.size(), 999u);
    // The type table has 999 entries whatever the panel's size, while the total counts the real
    // slots, 2 x 4 = 8.
    EXPECT_EQ(system->getSlotsInTotal(), 8);
    step();
    EXPECT_FALSE(equipment->gameObject()->activeSelf()) << "the panel hides itself when it starts";
    // The first frame hid the panel before it could register, so it is opened and given another
    // frame.
    equipment->openInventory();
    step();
    EXPECT_EQ(ConsumeItem::eS.get(), system) << "it registers once it is first shown";
    EXPECT_TRUE(equipment->characterSystem());
    EXPECT_FALSE(small->characterSystem());
}

}  // namespace
}  // namespace invtest
