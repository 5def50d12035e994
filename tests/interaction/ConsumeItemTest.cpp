#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "InteractionFixture.h"
#include "interaction/CraftResultSlot.h"
#include "interaction/ResultPaging.h"
#include "interaction/WornItems.h"
#include "items/CraftGrid.h"
#include "items/PanelLayout.h"
#include "platform/input/Input.h"

namespace interactiontest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ConsumeItemTest : public InteractionTest {
protected:
    // Presses hotbar key `n` (1 to 6) and runs the frame that reads it.
    void hotbarKey(int n) {
        engine::Input::tap('0' + n);
        step(2);
    }
};

TEST_F(ConsumeItemTest, ARightClickUsesUpOneUnit) {
    ItemEventLog log;
    give(main, 0, Apple, 3);
    rightClick(main, 0);
    EXPECT_THAT(log.events, ElementsAre("consume Apple"));
    EXPECT_THAT(stacks(main), ElementsAre("Apple x2"));
    rightClick(main, 0);
    rightClick(main, 0);
    EXPECT_EQ(viewAt(main, 0), nullptr);
    EXPECT_THAT(main->ItemsInInventory, IsEmpty());
    EXPECT_EQ(log.events.size(), 3u);
}

TEST_F(ConsumeItemTest, FoodUsedUpFromAViewFeedsThePlayer) {
    controller->player().playerVitals = vitals;
    vitals->setHungerLevel(50);
    give(main, 0, Apple, 2);
    give(main, 1, Wood, 2);
    // Hunger grows a little with every frame; the apple takes 5 off it, the wood nothing.
    float before = vitals->hungerLevel();
    rightClick(main, 1);
    EXPECT_NEAR(vitals->hungerLevel(), before, 0.05f);
    before = vitals->hungerLevel();
    rightClick(main, 0);
    EXPECT_NEAR(vitals->hungerLevel(), before - 5, 0.05f);
    EXPECT_THAT(stacks(main), ElementsAre("Apple x1", "Wood x1"));
}

TEST_F(ConsumeItemTest, APrimaryPressAndAWornItemDoNothing) {
    ItemEventLog log;
    give(main, 0, Apple, 3);
    give(equipment, 1, Axe, 1);
    press(main, 0);
    rightClick(equipment, 1);
    EXPECT_THAT(log.events, IsEmpty());
    EXPECT_THAT(stacks(main), ElementsAre("Apple x3"));
    EXPECT_THAT(stacks(equipment), ElementsAre("Axe x1"));
}

// The kinds of exchange a right-click makes with the equipment panel and the events they raise.
TEST_F(ConsumeItemTest, ARightClickPutsOnWhatASlotTakes) {
    struct Case {
        std::string name;
        int worn;  // 0: the slot is empty
        int clicked;
        int slot;
        std::vector<std::string> events;
    };
    const std::vector<Case> cases{
        {"into an empty slot", 0, Knife, 1, {"equip Knife"}},
        {"a weapon for a weapon", Axe, Knife, 1, {"equip Knife", "unequip Axe"}},
        {"a backpack for a backpack", Pouch, SmallBackpack, 0, {"equip SmallBackpack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        main->deleteAllItems();
        equipment->deleteAllItems();
        step();
        if (c.worn) give(equipment, c.slot, c.worn, 1);
        give(main, 2, c.clicked, 1);
        ItemEventLog log;
        rightClick(main, 2);
        ASSERT_NE(itemAt(equipment, c.slot), nullptr);
        EXPECT_EQ(itemAt(equipment, c.slot)->itemID, c.clicked);
        // The worn item goes where the clicked one was (a bag put on first tidies the backpack).
        EXPECT_EQ(main->ItemsInInventory.empty() ? 0 : main->ItemsInInventory[0]->itemID, c.worn);
        EXPECT_EQ(log.events, c.events);
    }
}

TEST_F(ConsumeItemTest, WornItemsAreStoredAndPutBackOnAtTheNextStart) {
    give(main, 0, SmallBackpack, 1);
    give(main, 1, Knife, 1);
    give(main, 2, Wood, 4);
    rightClick(main, 0);
    // The bag put on tidies the backpack: the knife moves up into the slot the bag left.
    EXPECT_THAT(stacks(main), ElementsAre("Knife x1", "Wood x4"));
    rightClick(main, 0);
    EXPECT_EQ(record("DataEquipment1"), std::vector<std::string>({"SmallBackpack x1", "Knife x1"}));
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Wood x4"));
    drag(equipment, 1, main, 5);  // taken off: gone from the record
    EXPECT_THAT(record("DataEquipment1"), ElementsAre("SmallBackpack x1"));
    drag(main, 5, equipment, 1);

    // The next start of the game scene: an empty equipment panel and a backpack of the default size.
    equipment->deleteAllItems();
    main->width = 3;
    main->height = 1;
    main->updateSlotAmount();
    step();
    ItemEventLog log;
    GameObject::create("Restart")->addComponent<WornItems>()->equipment = equipment;
    step();
    EXPECT_THAT(stacks(equipment), ElementsAre("SmallBackpack x1", "Knife x1"));
    EXPECT_EQ(itemAt(equipment, 0)->itemName, "SmallBackpack");
    EXPECT_EQ(itemAt(equipment, 1)->itemName, "Knife");
    EXPECT_THAT(log.events, ElementsAre("equip SmallBackpack", "equip Knife"));
    EXPECT_EQ(main->slots().size(), 12u);
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Wood x4"));
}

TEST_F(ConsumeItemTest, ABackpackPutOnResizesTheBag) {
    give(main, 0, SmallBackpack, 1);
    give(main, 1, Wood, 4);
    main->width = 3;
    main->height = 1;
    main->updateSlotAmount();
    step();
    rightClick(main, 0);
    EXPECT_EQ(itemAt(equipment, 0)->itemName, "SmallBackpack");
    EXPECT_EQ(main->slots().size(), 12u);
    EXPECT_THAT(stacks(main), ElementsAre("Wood x4"));
}

TEST_F(ConsumeItemTest, ASmallerBagPutOnFromAFullBackpackKeepsEveryStack) {
    const int slots = static_cast<int>(main->slots().size());
    ASSERT_GT(slots, 6);
    for (int i = 0; i + 1 < slots; ++i) give(main, i, Wood, i + 1);
    give(main, slots - 1, Pouch, 1);  // the last slot: it goes when the bag shrinks
    ItemEventLog log;
    rightClick(main, slots - 1);

    ASSERT_NE(itemAt(equipment, 0), nullptr);
    EXPECT_EQ(itemAt(equipment, 0)->itemName, "Pouch");
    EXPECT_EQ(main->slots().size(), 6u);
    EXPECT_THAT(log.events, ElementsAre("equip Pouch"));
    int wood = 0, pouches = 0;
    for (const std::string& stack : stacks(main)) wood += std::stoi(stack.substr(stack.find(" x") + 2));
    for (PickUpItem* ground : GameObject::findObjectsOfType<PickUpItem>()) {
        if (!ground->item || ground->gameObject()->isDestroying()) continue;
        (ground->item->itemName == "Pouch" ? pouches : wood) += ground->item->itemValue;
    }
    EXPECT_EQ(wood, (slots - 1) * slots / 2) << "every wood is in the bag or on the ground beside it";
    EXPECT_EQ(pouches, 0) << "the bag put on is not also dropped";
}

TEST_F(ConsumeItemTest, AHotbarKeyUsesTheItemAndItsTwinFollows) {
    give(main, 0, Apple, 2);
    drag(main, 0, hotbar, 0);
    GameObject* twin = itemviews::twinOf(viewAt(hotbar, 0));
    ASSERT_NE(twin, nullptr);
    main->gameObject()->setActive(false);  // the keys work with the backpack closed
    hotbarKey(1);
    EXPECT_THAT(stacks(hotbar), ElementsAre("Apple x1"));
    EXPECT_THAT(stacks(main), ElementsAre("Apple x1"));
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Apple x1"));
    hotbarKey(1);
    EXPECT_THAT(stacks(hotbar), IsEmpty());
    EXPECT_THAT(stacks(main), IsEmpty());
    hotbarKey(1);  // an empty slot does nothing
    EXPECT_THAT(stacks(main), IsEmpty());
}

TEST_F(ConsumeItemTest, AHotbarKeyOnAToolTakesItsTwinAndPutsItOn) {
    give(main, 0, Knife, 1);
    drag(main, 0, hotbar, 1);
    ASSERT_THAT(stacks(main), ElementsAre("Knife x1"));
    hotbarKey(2);
    EXPECT_THAT(stacks(main), IsEmpty());
    EXPECT_THAT(stacks(hotbar), IsEmpty());
    EXPECT_THAT(stacks(equipment), ElementsAre("Knife x1"));
}

// Dropping a stack on a hotbar stack it does not fit on leaves the target's twin showing the
// target's own record; one use of that view takes one unit, not one through each view.
TEST_F(ConsumeItemTest, AViewSharingItsTwinsRecordUsesOneUnit) {
    give(main, 0, Bread, 8);
    give(main, 1, Bread, 5);
    drag(main, 0, hotbar, 0);
    drag(main, 1, hotbar, 2);
    drag(hotbar, 2, hotbar, 0);  // 5 onto 8: the dragged stack fills up, the target keeps 3
    EXPECT_THAT(stacks(hotbar), ElementsAre("Bread x10", "Bread x3"));
    EXPECT_THAT(stacks(main), ElementsAre("Bread x3", "Bread x10"));
    GameObject* target = viewAt(hotbar, 2);
    ASSERT_NE(target, nullptr);
    GameObject* twin = itemviews::twinOf(target);
    ASSERT_NE(twin, nullptr);
    ASSERT_EQ(itemviews::itemOfView(twin), itemviews::itemOfView(target));
    hotbarKey(3);
    EXPECT_EQ(itemviews::itemOfView(target)->itemValue, 2);
    EXPECT_THAT(stacks(main), ElementsAre("Bread x2", "Bread x10"));
}

TEST_F(ConsumeItemTest, TakingTheCraftedResult) {
    auto* system = craft->getComponent<CraftGrid>();
    craft->gameObject()->setActive(true);
    storage->gameObject()->setActive(false);
    step();
    give(craft, 0, Fiber, 5);
    give(craft, 1, Wood, 2);
    give(craft, 2, Leather, 2);
    system->ListWithItem();
    step();
    ASSERT_EQ(system->possibleItems.size(), 3u);
    auto* result = panel_layout::craftResultSlot(craft->gameObject())->getComponent<CraftResultSlot>();
    result->temp = 1;
    step();
    GameObject* shown = result->itemGameObject.get();
    EXPECT_EQ(itemviews::itemOfView(shown)->itemName, "Rope");
    engine::EventSystem::current()->click(shown, engine::PointerButton::Secondary);
    step();
    EXPECT_THAT(stacks(main), ElementsAre("Rope x1"));
    EXPECT_THAT(stacks(craft), ElementsAre("Fiber x2", "Wood x2", "Leather x2"));
    EXPECT_EQ(result->temp, 0);
    // What is left in the grid is still the player's: the record keeps it after the backpack.
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Rope x1", "Fiber x2", "Wood x2", "Leather x2"));
}

// A backpack with no free slot takes the result (one wood board) only onto a stack with room for
// it; otherwise it is refused with the notification and the ingredients stay in the grid.
TEST_F(ConsumeItemTest, AFullBackpackTakesTheCraftedResultOnlyOntoAStackWithRoom) {
    struct Case {
        const char* what;
        int boards;  // the board stack in slot 0, 0 for none
        bool taken;
    };
    const int limit =
        engine::Resources::load<ItemDataBaseList>("ItemDatabase")->getItemByID(WoodBoard)->maxStack;
    const std::vector<Case> cases{
        {"no board stack", 0, false},
        {"room for exactly the result", limit - 1, true},
        {"a full board stack", limit, false},
    };
    auto* system = craft->getComponent<CraftGrid>();
    craft->gameObject()->setActive(true);
    storage->gameObject()->setActive(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        main->deleteAllItems();
        craft->deleteAllItems();
        controller->dialogs().ItemCraftNotificationdlg->setActive(false);
        step();
        for (int i = 0; i < static_cast<int>(main->slots().size()); ++i)
            put(main, i, i == 0 && c.boards > 0 ? WoodBoard : Meat, i == 0 && c.boards > 0 ? c.boards : 10);
        give(craft, 0, Wood, 2);
        system->ListWithItem();
        step();
        GameObject* shown = panel_layout::craftResultSlot(craft->gameObject())
                                ->getComponent<CraftResultSlot>()
                                ->itemGameObject.get();
        ASSERT_NE(shown, nullptr);
        engine::EventSystem::current()->click(shown, engine::PointerButton::Secondary);
        step();
        const std::vector<std::string> backpack = contents(main);
        EXPECT_EQ(std::count(backpack.begin(), backpack.end(), "Meat x10"),
                  static_cast<long>(backpack.size()) - (c.boards > 0 ? 1 : 0));
        if (c.boards > 0) {
            EXPECT_EQ(backpack[0], "WoodBoard x" + std::to_string(c.taken ? limit : c.boards));
        }
        EXPECT_EQ(stacks(craft), c.taken ? std::vector<std::string>{} : std::vector<std::string>{"Wood x2"});
        EXPECT_EQ(controller->dialogs().ItemCraftNotificationdlg->activeSelf(), !c.taken);
    }
}

TEST_F(ConsumeItemTest, TheArrowsPageThroughTheResults) {
    auto* system = craft->getComponent<CraftGrid>();
    auto* result = panel_layout::craftResultSlot(craft->gameObject())->getComponent<CraftResultSlot>();
    struct Case {
        int results, from;
        bool right;
        int to;
    };
    const std::vector<Case> cases{{3, 2, true, 0},  {3, 0, false, 2}, {3, 1, true, 2},
                                  {3, 1, false, 0}, {1, 0, true, 0},  {1, 0, false, 0}};
    craft->gameObject()->setActive(true);
    step();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.results) + " results, from " + std::to_string(c.from));
        system->possibleItems.assign(static_cast<size_t>(c.results), std::make_shared<Item>());
        result->temp = c.from;
        GameObject* arrow = craft->transform().find(c.right ? "Right" : "Left")->gameObject();
        engine::EventSystem::current()->click(arrow);
        EXPECT_EQ(result->temp, c.to);
    }
}

}  // namespace
}  // namespace interactiontest
