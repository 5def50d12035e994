/*
 * Tests the rules for stacks in slots without a scene: granting, taking, splitting, holding,
 * dropping, resizing, linking to the hotbar and saving. A SlotModel holds the stacks, and a lifted
 * stack stays in its slot until dropHeld or putBack ends the drag, so grants and saves made
 * meanwhile still count it. HotbarLinks refers to stacks in a model by identity and asks that
 * model on each use. Readable slot lists are compared after each operation, so lost or doubled
 * units show at once. Table-driven tests build new models for each case.
 */
#include "items/SlotModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "items/ItemDataBaseList.h"
#include "items/RecordText.h"
#include "items/SlotRecord.h"
#include "platform/data/Json.h"

namespace {

using Stack = SlotModel::Stack;

// A few items with the limits the rules turn on; no scene, no resources.
struct Kinds {
    // The limits differ on purpose: wood stacks to 50, apples and metal to 20, axe and pouch to 1.
    // The last two also have types that typed slots ask for.
    Item apple = make("Apple", 1, 20, ItemType::Consumable);
    Item wood = make("Wood", 2, 50);
    Item metal = make("Metal", 3, 20);
    Item axe = make("Axe", 4, 1, ItemType::Weapon);
    Item pouch = make("Pouch", 5, 1, ItemType::Backpack);

    static Item make(const std::string& name, int id, int maxStack, ItemType type = ItemType::None) {
        Item item(name, id, name + " desc", engine::AssetRef("Icons/" + name), engine::AssetRef(), maxStack, type,
                  std::make_shared<std::vector<ItemAttribute>>());
        return item;
    }
    // Holds copies, so stacks read through this database are separate from the members the tests
    // grant from.
    ItemDataBaseList database() const {
        ItemDataBaseList list;
        for (const Item* kind : {&apple, &wood, &metal, &axe, &pouch}) list.itemList.push_back(kind->getCopy());
        return list;
    }
};

// Each slot as "Name xN", "" for an empty one.
std::vector<std::string> shown(const SlotModel& model) {
    // Gives one entry per slot, empty ones included, so a comparison checks positions as well as
    // amounts.
    std::vector<std::string> out;
    for (int i = 0; i < model.size(); ++i) {
        const Stack& stack = model.at(i);
        out.push_back(stack ? stack->itemName + " x" + std::to_string(stack->itemValue) : "");
    }
    return out;
}

using Slots = std::vector<std::string>;

class SlotModelTest : public ::testing::Test {
protected:
    Kinds k;
};

// ---- the one grant ----

TEST_F(SlotModelTest, AGrantMergesOrMakesStacksOfAtMostTheLimitAndReturnsWhatFoundNoRoom) {
    struct Case {
        const char* name;
        GrantPlacement placement;
        int amount;
        Slots after;
        // Units that found no slot, which grant returns to its caller.
        int lost;
    };
    // The model starts with Wood x45 in slot 1 of three slots.
    const Case cases[] = {
        {"merges into the stack with room", GrantPlacement::MergeFirst, 5, {"", "Wood x50", ""}, 0},
        {"a part with no room makes a stack", GrantPlacement::MergeFirst, 6, {"Wood x6", "Wood x45", ""}, 0},
        {"above the limit in full parts", GrantPlacement::MergeFirst, 120, {"Wood x50", "Wood x45", "Wood x50"}, 20},
        {"new stacks never merge", GrantPlacement::NewStacks, 5, {"Wood x5", "Wood x45", ""}, 0},
        {"no amount places nothing", GrantPlacement::MergeFirst, 0, {"", "Wood x45", ""}, 0},
        {"below nothing places nothing", GrantPlacement::NewStacks, -3, {"", "Wood x45", ""}, 0},
    };
    // A part merges only if it fits whole. Wood x45 has room for 5, so 5 merge, but 6 go to a new
    // stack. Of 120, two parts of 50 take the free slots, and the last 20 are returned, although
    // the old stack could still take 5.
    for (const Case& c : cases) {
        SlotModel model(3);
        // Uses place to set the stack in slot 1; a grant would have put it in slot 0, and the
        // cases need a free slot on both sides.
        ASSERT_TRUE(model.place(1, [&] {
            Stack s = k.wood.getCopy();
            s->itemValue = 45;
            return s;
        }()));
        EXPECT_EQ(model.grant(k.wood, c.amount, c.placement), c.lost) << c.name;
        EXPECT_EQ(shown(model), c.after) << c.name;
    }
}

TEST_F(SlotModelTest, TypedSlotsTakeOnlyTheirKindAndAGrantSkipsThem) {
    // Only the first two slots are given a type. The third has none and takes anything, which is
    // why the apples land there.
    SlotModel worn(3, {ItemType::Weapon, ItemType::Backpack});
    EXPECT_EQ(worn.grant(k.apple, 2), 0);
    EXPECT_EQ(shown(worn), (Slots{"", "", "Apple x2"}));
    // An axe is a weapon and slot 1 wants a backpack, so place returns false and the slot stays
    // empty for the pouch below.
    EXPECT_FALSE(worn.place(1, k.axe.getCopy()));
    EXPECT_TRUE(worn.place(0, k.axe.getCopy()));
    EXPECT_TRUE(worn.place(1, k.pouch.getCopy()));
    // By now the third slot holds apples, so there is no place left and the single unit comes
    // back.
    EXPECT_EQ(worn.grant(k.axe, 1), 1) << "the weapon slot is taken and the free ones are not for weapons";
}

// ---- removal frees the slot at once ----

TEST_F(SlotModelTest, ADeletedOrEatenUpStackFreesItsSlotForAGrantAtOnce) {
    SlotModel bag(2);
    bag.grant(k.wood, 30);
    bag.grant(k.apple, 1);
    ASSERT_EQ(shown(bag), (Slots{"Wood x30", "Apple x1"}));

    ASSERT_NE(bag.remove(0), nullptr);  // deleted
    // take returns the units it really took, so the second call gives 0. Taking the last unit
    // empties the slot at once, without waiting for a step.
    EXPECT_EQ(bag.take(1, 1), 1);       // the last apple eaten
    EXPECT_EQ(bag.take(1, 1), 0) << "nothing is left to eat";
    // 25 metal needs two stacks, 20 and 5, so a result of 0 proves that both slots were really
    // free.
    EXPECT_EQ(bag.grant(k.metal, 25, GrantPlacement::NewStacks), 0);
    EXPECT_EQ(shown(bag), (Slots{"Metal x20", "Metal x5"}));
}

TEST_F(SlotModelTest, ASplitKeepsEveryUnitAndRefusesWhatIsNoSplit) {
    SlotModel bag(2);
    bag.grant(k.apple, 5);
    // A split has to leave at least one unit on each side, so 0 and the full 5 are refused.
    // Splitting off 2 leaves 3 in place and puts 2 in the free slot.
    EXPECT_FALSE(bag.split(0, 5)) << "the whole stack is no split";
    EXPECT_FALSE(bag.split(0, 0));
    EXPECT_TRUE(bag.split(0, 2));
    EXPECT_EQ(shown(bag), (Slots{"Apple x3", "Apple x2"}));
    EXPECT_FALSE(bag.split(0, 1)) << "no free slot";
    // The refused splits must not have changed anything either: 3 and 2 still add up to 5.
    EXPECT_EQ(bag.units(k.apple.itemID), 5);
}

// ---- the hand ----

TEST_F(SlotModelTest, WhatArrivesWhileAStackIsHeldNeverTakesItsSlot) {
    SlotModel bag(2);
    bag.grant(k.apple, 3);
    // Lifting only marks the slot as held. The stack stays in it, so the slot is not free for a
    // grant and the apples are not missing from a save made during the drag.
    ASSERT_TRUE(bag.lift(0));
    // A tree hit while the apples are in the hand: the wood finds the other slot, then no room.
    EXPECT_EQ(bag.grant(k.wood, 60, GrantPlacement::NewStacks), 10);
    EXPECT_EQ(shown(bag), (Slots{"Apple x3", "Wood x50"}));
    EXPECT_EQ(recordText(bag), JsonHelper::ToJson(bag.stacks())) << "the record written meanwhile holds the apples";
    // The drag ends over the panel's frame: the apples are back where they were.
    SlotModel frame(0);
    EXPECT_EQ(dropHeld(bag, frame, 0), DropResult::PutBack);
    EXPECT_EQ(shown(bag), (Slots{"Apple x3", "Wood x50"}));
    EXPECT_FALSE(bag.held());
}

TEST_F(SlotModelTest, ADragFromTheBoxThatEndsOutOfReachLeavesTheBoxWhole) {
    SlotModel box(4);
    box.grant(k.metal, 4);
    ASSERT_TRUE(box.lift(0));
    // The player walks away: the panel closes and the drag is over without a drop.
    box.putBack();
    EXPECT_EQ(recordText(box), JsonHelper::ToJson(box.stacks()));
    EXPECT_EQ(box.units(k.metal.itemID), 4);
    // A second lift succeeds only if putBack cleared the hand, so a drag that is cut short must
    // not leave it set.
    EXPECT_TRUE(box.lift(0)) << "the hand is empty again";
}

TEST_F(SlotModelTest, DroppingAHeldStackKeepsEveryUnit) {
    struct Case {
        const char* name;
        int amountHeld;
        const Item* targetKind;  // nullptr: an empty target slot
        int targetAmount;
        DropResult result;
        Slots bag, box;
    };
    // With a limit of 20, 7 onto 10 merges to 17 and empties the hand. 15 onto 10 makes 25: the
    // target fills to 20 and 5 stay in the source slot. A full target takes nothing, which counts
    // as put back, not as filled.
    const Case cases[] = {
        {"into an empty slot", 7, nullptr, 0, DropResult::Placed, {"", ""}, {"", "Apple x7"}},
        {"onto its kind with room", 7, &k.apple, 10, DropResult::Merged, {"", ""}, {"", "Apple x17"}},
        {"onto its kind, the rest stays", 15, &k.apple, 10, DropResult::Filled, {"Apple x5", ""}, {"", "Apple x20"}},
        {"onto a full stack of its kind", 3, &k.apple, 20, DropResult::PutBack, {"Apple x3", ""}, {"", "Apple x20"}},
        {"onto another item", 7, &k.metal, 4, DropResult::Swapped, {"Metal x4", ""}, {"", "Apple x7"}},
    };
    for (const Case& c : cases) {
        SlotModel bag(2), box(2);
        bag.grant(k.apple, c.amountHeld);
        if (c.targetKind) {
            box.grant(*c.targetKind, c.targetAmount);
            // The grant put the target stack in slot 0, so it is moved to slot 1, where the drop
            // is aimed. Slot 0 stays free to show that the drop does not look for another slot.
            ASSERT_TRUE(box.place(1, box.remove(0)));
        }
        ASSERT_TRUE(bag.lift(0));
        EXPECT_EQ(dropHeld(bag, box, 1), c.result) << c.name;
        EXPECT_EQ(shown(bag), c.bag) << c.name;
        EXPECT_EQ(shown(box), c.box) << c.name;
        // Every outcome ends the drag, even the one where units remain in the source slot.
        EXPECT_FALSE(bag.held()) << c.name;
    }
}

TEST_F(SlotModelTest, AWornSlotRefusesADropOfAnotherKindAndTradesOnlyWhenBothSlotsTakeTheOther) {
    SlotModel worn(1, {ItemType::Weapon});
    SlotModel bag(2);
    bag.grant(k.apple, 2);
    bag.grant(k.axe, 1);
    ASSERT_TRUE(bag.lift(0));
    // The slot is empty but takes only weapons, so the apples go back to slot 0 of the bag.
    EXPECT_EQ(dropHeld(bag, worn, 0), DropResult::PutBack);
    ASSERT_TRUE(bag.lift(1));
    EXPECT_EQ(dropHeld(bag, worn, 0), DropResult::Placed);
    // The worn axe dragged onto the apples: the weapon slot cannot take apples, so nothing trades.
    ASSERT_TRUE(worn.lift(0));
    // A swap needs both sides to agree. The bag would take the axe, but the weapon slot refuses
    // the apples, so both stacks stay where they are.
    EXPECT_EQ(dropHeld(worn, bag, 0), DropResult::PutBack);
    EXPECT_EQ(shown(worn), (Slots{"Axe x1"}));
    EXPECT_EQ(shown(bag), (Slots{"Apple x2", ""}));
}

// ---- the bag's size ----

TEST_F(SlotModelTest, AShrinkingBagClosesUpItsStacksAndHandsBackOnlyWhatFindsNoSlot) {
    SlotModel bag(6);
    bag.grant(k.wood, 10, GrantPlacement::NewStacks);
    ASSERT_TRUE(bag.place(3, k.axe.getCopy()));
    ASSERT_TRUE(bag.place(5, k.pouch.getCopy()));
    // The grant takes the first free slot, slot 1, between stacks placed by hand, which gives the
    // gaps at 2 and 4 that the resize has to close.
    bag.grant(k.apple, 4);
    ASSERT_EQ(shown(bag), (Slots{"Wood x10", "Apple x4", "", "Axe x1", "", "Pouch x1"}));
    // Shrinking from 6 to 3 keeps slot order: wood, apples and axe move together, and the pouch,
    // the last one, is returned. The caller has to take over what is returned, because the bag no
    // longer holds it.
    const auto out = bag.resize(3);
    EXPECT_EQ(shown(bag), (Slots{"Wood x10", "Apple x4", "Axe x1"}));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out.front()->itemName, "Pouch");
}

TEST_F(SlotModelTest, AHeldStackKeepsItsSlotThroughAResizeThatLeavesItAndIsFirstOutOfOneThatDoesNot) {
    SlotModel bag(4);
    bag.grant(k.wood, 10, GrantPlacement::NewStacks);
    ASSERT_TRUE(bag.place(2, k.axe.getCopy()));
    ASSERT_TRUE(bag.place(3, k.pouch.getCopy()));
    ASSERT_TRUE(bag.lift(2));
    // Slot 2 still exists in a bag of 3, so the held axe stays there and the pouch from slot 3
    // moves into the free slot 1, ahead of it. Moving the axe would leave the hand pointing at the
    // wrong slot.
    EXPECT_EQ(bag.resize(3).size(), 0u);
    EXPECT_EQ(shown(bag), (Slots{"Wood x10", "Pouch x1", "Axe x1"}));
    EXPECT_EQ(bag.held(), 2);
    // In a bag of 2 the held slot is gone. The axe is placed first, then the wood, and the pouch
    // is the one returned.
    EXPECT_EQ(bag.resize(2).size(), 1u);
    EXPECT_EQ(shown(bag), (Slots{"Axe x1", "Wood x10"})) << "the held axe goes first, the hand lets go";
    EXPECT_FALSE(bag.held());
}

TEST_F(SlotModelTest, GrowingTheBagKeepsEveryStackAndItsIdentity) {
    SlotModel bag(2);
    bag.grant(k.apple, 3);
    bag.grant(k.wood, 5);
    // Keeps the pointer, because hotbar entries find their stack by identity; a resize that copied
    // stacks would break them even with equal contents.
    const Stack apples = bag.at(0);
    EXPECT_TRUE(bag.resize(24).empty());
    EXPECT_EQ(bag.size(), 24);
    EXPECT_EQ(bag.at(0), apples);
    EXPECT_EQ(bag.stacks().size(), 2u);
}

// ---- the hotbar ----

TEST_F(SlotModelTest, AHotbarEntryIsTheBackpackStackItself) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // only on the bag they are given.
        void (*change)(SlotModel& bag);  // what happens to the backpack's stack of three apples
        int eatenFromTheHotbar;          // of the six the player tries
        int applesLeft;
    };
    const Case cases[] = {
        {"nothing", [](SlotModel&) {}, 3, 0},
        {"the stack is dropped or deleted", [](SlotModel& bag) { bag.remove(0); }, 0, 0},
        {"one apple eaten in the backpack", [](SlotModel& bag) { bag.take(0, 1); }, 2, 0},
        {"the bigger backpack", [](SlotModel& bag) { bag.resize(24); }, 3, 0},
        {"the stack moved within the backpack",
         [](SlotModel& bag) {
             bag.lift(0);
             // Source and target are the same model here, which dropHeld has to handle like any
             // other move to an empty slot.
             dropHeld(bag, bag, 5);
         },
         3, 0},
    };
    for (const Case& c : cases) {
        SlotModel bag(12);
        bag.grant(k.apple, 3);
        HotbarLinks hotbar(9);
        ASSERT_TRUE(hotbar.link(0, bag.at(0), bag)) << c.name;
        c.change(bag);
        int eaten = 0;
        // Tries six times for three apples. use returns the units eaten, so calls after the last
        // apple add 0 and the sum shows whether apples were eaten twice or created.
        for (int i = 0; i < 6; ++i) eaten += hotbar.use(0, bag);
        EXPECT_EQ(eaten, c.eatenFromTheHotbar) << c.name;
        EXPECT_EQ(bag.units(k.apple.itemID), c.applesLeft) << c.name;
        EXPECT_EQ(hotbar.resolve(0, bag), nullptr) << c.name << ": the entry reads empty once the apples are gone";
    }
}

TEST_F(SlotModelTest, AHotbarEntryLinksOnlyAStackTheBackpackHolds) {
    SlotModel bag(2), box(2);
    box.grant(k.metal, 4);
    HotbarLinks hotbar(9);
    EXPECT_FALSE(hotbar.link(0, box.at(0), bag));
    // The stack is in the model that is passed, so only the index is wrong: nine entries run from
    // 0 to 8.
    EXPECT_FALSE(hotbar.link(9, box.at(0), box));
    // A stack moved into the box is no longer the hotbar's.
    bag.grant(k.apple, 2);
    ASSERT_TRUE(hotbar.link(1, bag.at(0), bag));
    ASSERT_TRUE(bag.lift(0));
    dropHeld(bag, box, 1);
    // The link is checked against the bag at each use. The apples still exist, but in the box, so
    // nothing is eaten and both units remain there.
    EXPECT_EQ(hotbar.use(1, bag), 0);
    EXPECT_EQ(box.units(k.apple.itemID), 2);
}

// ---- the record ----

TEST_F(SlotModelTest, TheRecordReadsBackAsItWasWrittenAndKeepsWhatThisBuildDoesNotKnow) {
    const ItemDataBaseList database = k.database();
    SlotModel bag(4);
    bag.grant(k.wood, 30);
    bag.grant(k.apple, 2);
    ASSERT_TRUE(bag.place(3, k.axe.getCopy()));
    const std::string text = recordText(bag);
    EXPECT_EQ(text, JsonHelper::ToJson(bag.stacks())) << "the same text the panels write";

    // Read into a smaller bag, with an entry of an item this build does not know and one of no units.
    engine::json::Value record = engine::json::Value::parse(text);
    // The first added entry has an id the database lacks, the second is an apple entry with 0
    // units. They are treated differently: the one is kept for the next save, the other is
    // dropped.
    record["Items"].push_back(engine::json::Value::parse(R"({"itemID":999,"itemValue":7,"itemName":"Future"})"));
    record["Items"].push_back(engine::json::Value::parse(R"({"itemID":1,"itemValue":0})"));
    // Two slots for three stacks: wood and apples fit, and the axe is reported as 1 lost unit.
    // Only the entry without units counts as skipped, not the unknown one.
    SlotModel back(2);
    const RecordRead read = readRecord(record.dump(), database, back);
    EXPECT_TRUE(read.read);
    EXPECT_EQ(read.lostUnits, 1) << "the axe found no slot";
    EXPECT_EQ(read.skipped, 1);
    EXPECT_EQ(shown(back), (Slots{"Wood x30", "Apple x2"}));
    const auto rewritten = JsonHelper::FromJson(recordText(back));
    ASSERT_TRUE(rewritten);
    // Two stacks and the unknown entry. The model carries that entry along outside its slots, so
    // it does not show in the slot list but is written again, after the stacks.
    ASSERT_EQ(rewritten->size(), 3u);
    EXPECT_EQ(rewritten->back()->itemID, 999) << "kept as it was";
    EXPECT_EQ(rewritten->back()->itemValue, 7);
}

TEST_F(SlotModelTest, ATextThatIsNoRecordChangesNothing) {
    const ItemDataBaseList database = k.database();
    // The texts fail at different depths: nothing at all, no JSON, an array instead of an object,
    // Items that is no list, and no Items. Each has to give an error message and leave the apple
    // in place, so a failed read cannot wipe a bag.
    for (const char* text : {"", "not json", "[]", R"({"Items":5})", R"({"Other":[]})"}) {
        SlotModel bag(2);
        bag.grant(k.apple, 1);
        const RecordRead read = readRecord(text, database, bag);
        EXPECT_FALSE(read.read) << text;
        EXPECT_FALSE(read.error.empty()) << text;
        EXPECT_EQ(shown(bag), (Slots{"Apple x1", ""})) << text;
    }
}

}  // namespace
