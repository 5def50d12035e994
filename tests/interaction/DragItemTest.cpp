#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "InteractionFixture.h"
#include "items/CraftGrid.h"
#include "items/PanelLayout.h"

namespace interactiontest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DragItemTest : public InteractionTest {};

// Meat stacks up to 10: what a drop of one backpack stack onto another leaves in the two slots.
TEST_F(DragItemTest, DropOnAStackOfTheSameItem) {
    struct Case {
        int dragged, target;
        std::string oldSlot, targetSlot;
    };
    const std::vector<Case> cases{
        {7, 6, "Meat x3", "Meat x10"},   // fills the target, the rest stays behind
        {3, 6, "", "Meat x9"},           // fits: one stack
        {4, 6, "", "Meat x10"},          // fits exactly: one full stack
        {10, 4, "Meat x10", "Meat x4"},  // a full stack trades amounts with the target and swaps
        {10, 10, "Meat x10", "Meat x10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dragged) + " onto " + std::to_string(c.target));
        main->deleteAllItems();
        step();
        give(main, 0, Meat, c.dragged);
        give(main, 2, Meat, c.target);
        drag(main, 0, main, 2);
        EXPECT_EQ(contents(main)[0], c.oldSlot);
        EXPECT_EQ(contents(main)[2], c.targetSlot);
        EXPECT_EQ(record("DataInventory1"), stacks(main));
        EXPECT_EQ(engine::GameObject::findWithTag("DraggingItem")->transform().childCount(), 0);
    }
}

// The pointer over an occupied slot beside its item's icon still means that item: the stacks
// merge instead of the slot taking a second view.
TEST_F(DragItemTest, ADropBesideAnIconCountsAsOnTheItem) {
    give(main, 0, Meat, 3);
    give(main, 1, Meat, 4);
    const auto corner = engine::RectTransform::of(*slot(main, 1)).worldCorners()[0];
    dragTo(aimAt(main, 0), {corner.x + 1, corner.y + 1});
    step();
    EXPECT_EQ(contents(main)[0], "");
    EXPECT_EQ(contents(main)[1], "Meat x7");
    EXPECT_EQ(slot(main, 1)->transform().childCount(), 1);
}

TEST_F(DragItemTest, DifferentItemsSwapAndEmptySlotsTakeTheItem) {
    ItemPtr meat = give(main, 0, Meat, 4);
    ItemPtr wood = give(main, 1, Wood, 9);
    drag(main, 0, main, 1);
    EXPECT_EQ(itemAt(main, 0), wood);
    EXPECT_EQ(itemAt(main, 1), meat);
    EXPECT_EQ(meat->itemValue, 4);
    EXPECT_EQ(wood->itemValue, 9);
    drag(main, 1, main, 5);
    EXPECT_EQ(itemAt(main, 5), meat);
    EXPECT_EQ(itemAt(main, 1), nullptr);
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Wood x9", "Meat x4"));
}

// Drops that lead nowhere bring the item back: the craft grid's result slot, a panel's background,
// a control that is not a slot.
TEST_F(DragItemTest, DropsOnNoSlotReturnTheItem) {
    craft->gameObject()->setActive(true);
    storage->gameObject()->setActive(false);
    step();
    ItemPtr meat = give(main, 0, Meat, 4);
    const auto corner = engine::RectTransform::of(*main->gameObject()).worldCorners()[0];
    const std::vector<std::pair<std::string, Vector2>> targets{
        {"result slot", centre(panel_layout::craftResultSlot(craft->gameObject()))},
        {"panel background", {corner.x + 3, corner.y + 3}},
        {"panel header", centre(main->transform().find("Header")->gameObject())},
    };
    for (const auto& [what, at] : targets) {
        SCOPED_TRACE(what);
        dragTo(aimAt(main, 0), at);
        step();
        EXPECT_EQ(itemAt(main, 0), meat);
        ASSERT_NE(viewAt(main, 0), nullptr);
        EXPECT_EQ(viewAt(main, 0)->transform().localPosition().x, 0);
    }
}

// A backpack that does not stack refuses a stack that would fit on another: the item goes back to
// its slot instead of floating over the panels, and the record still equals the slots.
TEST_F(DragItemTest, ADropThatMovesNothingPutsTheItemBack) {
    main->stackable = false;
    ItemPtr dragged = give(main, 0, Meat, 3);
    ItemPtr target = give(main, 1, Meat, 6);
    drag(main, 0, main, 1);
    EXPECT_EQ(itemAt(main, 0), dragged);
    EXPECT_EQ(itemAt(main, 1), target);
    EXPECT_EQ(engine::GameObject::findWithTag("DraggingItem")->transform().childCount(), 0);
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Meat x3", "Meat x6"));
}

// A stack lifted by a drag stays its slot's until the drag ends: what arrives meanwhile finds
// another slot, every record written meanwhile still holds the stack, and a box that closes under
// the drag keeps it.
TEST_F(DragItemTest, AStackHeldInADragKeepsItsSlotAndItsRecord) {
    engine::EventSystem* events = engine::EventSystem::current();
    auto lift = [&](Inventory* from, int index) {
        const Vector2 start = centre(aimAt(from, index));
        events->pointerMove(start);
        events->pointerDown(engine::PointerButton::Primary, start);
        events->pointerMove(start + Vector2{30, 30});
        events->pointerMove(start + Vector2{60, 40});
        events->processQueuedEvents();
        step();
    };
    auto letGoOver = [&](GameObject* object) {
        events->pointerUp(engine::PointerButton::Primary, centre(object));
        events->processQueuedEvents();
        step();
    };

    give(main, 0, Apple, 3);
    give(main, 1, Wood, 4);
    lift(main, 0);
    ASSERT_EQ(engine::GameObject::findWithTag("DraggingItem")->transform().childCount(), 1) << "lifted";
    EXPECT_EQ(controller->additeminventory(Stone, 2), 0);
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Apple x3", "Wood x4", "Stone x2"));
    letGoOver(main->transform().find("Header")->gameObject());
    EXPECT_EQ(contents(main)[0], "Apple x3") << "back in its own slot";
    EXPECT_THAT(stacks(main), ElementsAre("Apple x3", "Wood x4", "Stone x2"));
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Apple x3", "Wood x4", "Stone x2"));

    // The player walks out of the box's reach while dragging from it.
    StorageInventory* box = controller->world().StorageBox->getComponent<StorageInventory>();
    player->transform().setPosition(box->transform().position());
    box->showStorage = true;
    storage->gameObject()->setActive(true);
    give(storage, 0, Metal, 4);
    ASSERT_TRUE(storage->gameObject()->activeSelf());
    lift(storage, 0);
    player->transform().setPosition({30, 0, 30});
    step(2);
    EXPECT_FALSE(storage->gameObject()->activeSelf());
    ASSERT_EQ(box->storageItems.size(), 1u);
    EXPECT_EQ(box->storageItems[0]->itemName, "Metal");
    EXPECT_EQ(box->storageItems[0]->itemValue, 4);
    letGoOver(aimAt(main, 5));
    EXPECT_THAT(stacks(main), ElementsAre("Apple x3", "Wood x4", "Stone x2")) << "the drag ended with the box";
}

TEST_F(DragItemTest, MovingBetweenBackpackAndStorageRewritesBothRecords) {
    give(main, 0, Wood, 12);
    give(main, 1, Apple, 2);
    drag(main, 0, storage, 3);
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Apple x2"));
    EXPECT_THAT(record("DataStorage1"), ElementsAre("Wood x12"));
    EXPECT_EQ(viewAt(storage, 3)->getComponent<DragItem>()->inventory.get(), storage);

    drag(storage, 3, main, 4);
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Apple x2", "Wood x12"));
    EXPECT_THAT(record("DataStorage1"), IsEmpty());
    EXPECT_EQ(viewAt(main, 4)->getComponent<DragItem>()->inventory.get(), main);

    // Onto an occupied storage slot: both shown panels are written as they stand.
    give(storage, 0, Fiber, 5);
    drag(main, 1, storage, 0);
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Fiber x5", "Wood x12"));
    EXPECT_THAT(record("DataStorage1"), ElementsAre("Apple x2"));
}

TEST_F(DragItemTest, ADropOnTheGroundLeavesTheStackBesideThePlayer) {
    ItemPtr meat = give(main, 0, Meat, 7);
    give(main, 1, Wood, 2);
    dragToGround(main, 0);
    EXPECT_EQ(itemAt(main, 0), nullptr);
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Wood x2"));
    auto grounds = GameObject::findObjectsOfType<PickUpItem>();
    ASSERT_EQ(grounds.size(), 1u);
    EXPECT_EQ(grounds[0]->item, meat);
    const engine::Vector3 at = grounds[0]->transform().position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 0);
    EXPECT_FLOAT_EQ(at.z, 8);

    runSeconds(2.5f);  // an untagged ground item keeps the record it was dropped with
    grounds[0]->Test_Pickup();
    step();
    EXPECT_THAT(stacks(main), ElementsAre("Meat x7", "Wood x2"));
}

TEST_F(DragItemTest, ASecondaryButtonDragOnlyRebuildsTheList) {
    ItemPtr meat = give(main, 0, Meat, 4);
    engine::EventSystem* events = engine::EventSystem::current();
    const Vector2 start = centre(aimAt(main, 0));
    const Vector2 end = centre(aimAt(main, 3));
    events->pointerMove(start);
    events->pointerDown(engine::PointerButton::Secondary, start);
    events->pointerMove(end);
    events->pointerUp(engine::PointerButton::Secondary, end);
    events->processQueuedEvents();
    step();
    EXPECT_EQ(itemAt(main, 0), meat);
    EXPECT_EQ(itemAt(main, 3), nullptr);
}

TEST_F(DragItemTest, WornItemsComeOffOnlyIntoASlot) {
    ItemEventLog log;
    ItemPtr axe = give(equipment, 1, Axe, 1);
    give(main, 0, Wood, 3);
    drag(equipment, 1, main, 0);  // another kind: back to the equipment slot
    EXPECT_EQ(itemAt(equipment, 1), axe);
    EXPECT_THAT(log.events, IsEmpty());
    drag(equipment, 1, main, 4);
    EXPECT_EQ(itemAt(main, 4), axe);
    EXPECT_THAT(log.events, ElementsAre("unequip Axe"));
    drag(main, 4, equipment, 0);  // the backpack slot does not take an axe
    EXPECT_EQ(itemAt(main, 4), axe);
    drag(main, 4, equipment, 1);
    EXPECT_EQ(itemAt(equipment, 1), axe);
    EXPECT_THAT(log.events, ElementsAre("unequip Axe", "equip Axe"));
}

TEST_F(DragItemTest, APlaceInTheHotbarLeavesALinkedTwinInTheBackpack) {
    ItemPtr apple = give(main, 0, Apple, 5);
    drag(main, 0, hotbar, 2);
    EXPECT_EQ(itemAt(hotbar, 2), apple);
    GameObject* twin = itemviews::twinOf(viewAt(hotbar, 2));
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(itemviews::twinOf(twin), viewAt(hotbar, 2));
    EXPECT_THAT(stacks(main), ElementsAre("Apple x5"));
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Apple x5"));

    // Moving the shortcut within the hotbar keeps its one twin.
    drag(hotbar, 2, hotbar, 4);
    EXPECT_EQ(itemviews::twinOf(viewAt(hotbar, 4)), twin);
    EXPECT_THAT(stacks(main), ElementsAre("Apple x5"));

    // Taken back into the backpack it is the stack again, and the twin goes.
    drag(hotbar, 4, main, 6);
    EXPECT_THAT(stacks(main), ElementsAre("Apple x5"));
    EXPECT_EQ(itemAt(main, 6), apple);
    EXPECT_THAT(record("DataInventory1"), ElementsAre("Apple x5"));
}

TEST_F(DragItemTest, TheCraftGridListsWhatItsItemsMake) {
    auto* system = craft->getComponent<CraftGrid>();
    craft->gameObject()->setActive(true);
    storage->gameObject()->setActive(false);
    step();
    give(main, 0, Wood, 5);
    give(main, 1, Fiber, 2);
    drag(main, 0, craft, 0);
    ASSERT_EQ(system->possibleItems.size(), 1u);
    EXPECT_EQ(system->possibleItems[0]->itemName, "WoodBoard");
    drag(main, 1, craft, 4);
    EXPECT_EQ(system->possibleItems.size(), 1u);  // rope needs 3 fibre
    drag(craft, 0, main, 0);                      // the wood goes back: nothing can be made
    EXPECT_THAT(system->possibleItems, IsEmpty());
}

}  // namespace
}  // namespace interactiontest
