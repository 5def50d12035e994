/*
 * Checks two things about dragging stacks between inventory panels: long random sequences, and
 * single drags that touch one half of a hotbar shortcut pair. Both tests build known stacks
 * through the fixture, take a tally of units by item name, drag through simulated pointer input
 * and compare the tally afterwards. The random test repeats that comparison after each drag, along
 * with the shortcut amounts and the stored records, so a failure points at the drag that caused
 * it. The second test resets the panels it uses and the ground before each case, because its cases
 * share one fixture.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "InteractionFixture.h"

namespace interactiontest {
namespace {

// Drags between the backpack, the storage box, the hotbar, the equipment panel and the ground,
// chosen at random, never create or destroy units: a hotbar shortcut and the backpack stack it
// stands for count once, and a dropped stack counts on the ground.
class DragConservationTest : public InteractionTest, public ::testing::WithParamInterface<unsigned> {
protected:
    std::map<std::string, int> units() const {
        std::map<std::string, int> total;
        for (Inventory* inv : {main, storage, equipment, hotbar}) {
            for (GameObject* s : inv->slots()) {
                GameObject* view = Inventory::itemViewOf(s);
                const ItemPtr item = itemviews::itemOfView(view);
                if (!item) continue;
                GameObject* twin = itemviews::twinOf(view);
                // The stack behind a shortcut is already added through the panel that holds it.
                // With 15 apples in the backpack and a shortcut to them, this skip gives 15
                // instead of 30.
                if (inv == hotbar && twin && !itemviews::inHotbar(twin)) continue;
                total[item->itemName] += item->itemValue;
            }
        }
        // Objects already marked for destruction can still be found until the engine removes them,
        // so they are left out.
        for (PickUpItem* ground : GameObject::findObjectsOfType<PickUpItem>())
            if (ground->item && !ground->gameObject()->isDestroying())
                total[ground->item->itemName] += ground->item->itemValue;
        return total;
    }
    // Every shortcut's twin holds what the shortcut shows.
    std::vector<std::string> unevenTwins() const {
        std::vector<std::string> out;
        for (GameObject* s : hotbar->slots()) {
            GameObject* view = Inventory::itemViewOf(s);
            GameObject* twin = itemviews::twinOf(view);
            // Compares amounts only, and reports the item's name so that a failure shows which
            // pair drifted apart.
            if (twin && itemviews::itemOfView(twin)->itemValue != itemviews::itemOfView(view)->itemValue)
                out.push_back(itemviews::itemOfView(view)->itemName);
        }
        return out;
    }
};

TEST_P(DragConservationTest, RandomDragsKeepEveryUnit) {
    give(main, 0, Meat, 7);
    give(main, 1, Meat, 6);
    give(main, 2, Apple, 15);
    give(main, 3, Bread, 4);
    give(main, 4, Knife, 1);
    give(main, 5, Wood, 30);
    give(main, 6, Apple, 9);
    give(main, 7, Bread, 7);
    give(storage, 0, Bread, 9);
    give(storage, 1, Meat, 3);
    give(equipment, 1, Axe, 1);
    // Puts a shortcut pair in play from the first round. The tally stays at 24 apples, 15 + 9,
    // although three views show them.
    drag(main, 2, hotbar, 0);
    const std::map<std::string, int> start = units();

    const std::vector<Inventory*> panels{main, storage, hotbar, equipment};
    // The generator's sequence is fixed by the standard but the distribution's is not, so a seed
    // repeats the same drags only with the same standard library.
    std::mt19937 random(GetParam());
    // The range includes both ends, 0 to n - 1, so n must be at least 1.
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int round = 0; round < 300; ++round) {
        // Rebuilt each round, since the previous drag may have emptied, filled or merged slots.
        std::vector<std::pair<Inventory*, int>> occupied;
        for (Inventory* inv : panels)
            for (int i = 0; i < static_cast<int>(inv->slots().size()); ++i)
                if (viewAt(inv, i)) occupied.emplace_back(inv, i);
        if (occupied.empty()) break;  // everything lies on the ground
        const auto [from, index] = occupied[static_cast<size_t>(pick(static_cast<int>(occupied.size())))];
        // Built before the drag, because the source slot may be empty afterwards.
        const std::string what = itemAt(from, index)->itemName + " from " + from->gameObject()->name() + ":" +
                                 std::to_string(index);
        if (pick(30) == 0) {
            SCOPED_TRACE("round " + std::to_string(round) + ": " + what + " to the ground");
            dragToGround(from, index);
        } else {
            // Most drops go to the backpack and the hotbar, where stacks meet their shortcuts.
            const int roll = pick(10);
            // Rolls 0 to 3 pick the backpack, 4 to 7 the hotbar, 8 the storage box and 9 the
            // equipment panel. The target may be the source slot itself or one that refuses the
            // item; the checks below must hold then too.
            Inventory* to = roll < 4 ? main : roll < 8 ? hotbar : roll < 9 ? storage : equipment;
            const int target = pick(static_cast<int>(to->slots().size()));
            SCOPED_TRACE("round " + std::to_string(round) + ": " + what + " to " + to->gameObject()->name() +
                         ":" + std::to_string(target));
            drag(from, index, to, target);
        }
        // These are assertions rather than expectations because later rounds would start from the
        // broken state and bury the first failure.
        ASSERT_EQ(units(), start) << "round " << round << ": " << what;
        ASSERT_THAT(unevenTwins(), ::testing::IsEmpty()) << "round " << round;
        ASSERT_EQ(GameObject::findWithTag("DraggingItem")->transform().childCount(), 0);
        ASSERT_EQ(record("DataInventory1"), stacks(main)) << "round " << round << ": " << what;
        ASSERT_EQ(record("DataStorage1"), stacks(storage)) << "round " << round << ": " << what;
    }
}

// Drags that take one side of a shortcut pair somewhere: the pair stays one stack.
TEST_F(DragConservationTest, AShortcutAndItsStackMoveAsOne) {
    // This test takes no parameter and runs once, so it must not call GetParam().
    enum Drag {
        ShortcutOntoStack,
        StackOntoStack,
        ShortcutToGround,
        StackToGround,
        StackOntoShortcut,
        ShortcutToStorage,
        ShortcutOntoOtherShortcut
    };
    struct Case {
        std::string name;
        Drag drag;
        std::vector<std::string> backpack, shortcuts;
    };
    // The backpack starts with 4 apples (shortcut in hotbar slot 0) in slot 0 and 5 apples in slot 3.
    const std::vector<Case> cases{
        {"shortcut onto a backpack stack", ShortcutOntoStack, {"Apple x9"}, {}},
        {"stack onto another backpack stack", StackOntoStack, {"Apple x9"}, {}},
        {"shortcut to the ground", ShortcutToGround, {"Apple x5"}, {}},
        {"stack to the ground", StackToGround, {"Apple x5"}, {}},
        {"stack onto its own shortcut", StackOntoShortcut, {"Apple x4", "Apple x5"}, {"Apple x4"}},
        {"shortcut into the storage box", ShortcutToStorage, {"Apple x5"}, {}},
        {"shortcut onto another shortcut", ShortcutOntoOtherShortcut, {"Apple x9"}, {"Apple x9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (Inventory* inv : {main, storage, hotbar}) inv->deleteAllItems();
        for (PickUpItem* ground : GameObject::findObjectsOfType<PickUpItem>())
            GameObject::destroy(ground->gameObject());
        // Lets the frame finish the removals before new stacks are placed.
        step();
        give(main, 0, Apple, 4);
        drag(main, 0, hotbar, 0);
        give(main, 3, Apple, 5);
        const std::map<std::string, int> start = units();
        // The views show 4, 5 and 4 apples, but the shortcut repeats the first stack, so the tally
        // is 9.
        ASSERT_EQ(start.at("Apple"), 9);
        switch (c.drag) {
            case ShortcutOntoStack:
                drag(hotbar, 0, main, 3);
                break;
            case StackOntoStack:
                drag(main, 0, main, 3);
                break;
            case ShortcutToGround:
                dragToGround(hotbar, 0);
                break;
            case StackToGround:
                dragToGround(main, 0);
                break;
            case StackOntoShortcut:
                // The two views stand for the same 4 apples, so merging them into 8 would create
                // units.
                drag(main, 0, hotbar, 0);
                break;
            case ShortcutToStorage:
                drag(hotbar, 0, storage, 2);
                break;
            case ShortcutOntoOtherShortcut:
                // Gives the 5 apples a shortcut of their own first. Dropping the other shortcut on
                // it then joins both pairs into one stack of 9, shown once in each panel.
                drag(main, 3, hotbar, 2);
                drag(hotbar, 0, hotbar, 2);
                break;
        }
        EXPECT_EQ(units(), start);
        EXPECT_EQ(stacks(main), c.backpack);
        EXPECT_EQ(stacks(hotbar), c.shortcuts);
        EXPECT_EQ(record("DataInventory1"), stacks(main));
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, DragConservationTest, ::testing::Values(1u, 7u, 20261224u),
                         [](const ::testing::TestParamInfo<unsigned>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique; seed 7 becomes "seed7".
                             return "seed" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace interactiontest
