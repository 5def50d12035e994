/*
 * Exercises picking items up from the ground: objects far from the player are moved into the
 * pick-up trigger one frame at a time, and the trigger's list, the button and the backpack are
 * then checked. In manual mode an entry waits in the list until a press collects it, while in
 * automatic mode entering the trigger is enough. The saved preferences choose the mode and record
 * the help card and tool ownership, so a test sets them before the walk that depends on them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "persistence/PrefKeys.h"
#include "stations/CountDownDropItems.h"
#include "stations/GroundFixture.h"

namespace groundtest {
namespace {

using Ground = GroundTest;

// The tag match is case sensitive: "metal" trades for item 40 while "Metal" keeps what it had. At
// 60 frames a second the first wait runs 115 frames, about 1.92 s, and the second brings the total
// to 128 frames, about 2.13 s, so the two checks lie on either side of the two-second mark.
TEST_F(Ground, AResourceTagTradesTheHeldItemForAFreshRecordTwoSecondsAfterStart) {
    struct Case {
        const char* tag;
        std::optional<int> gives;  // nullopt: keeps what it was made with
    };
    const std::vector<Case> cases = {
        {"Apple", 36}, {"Coconut", 37},         {"Fiber", 38},
        {"metal", 40}, {"Stone", 43},           {"Wood", 45},
        {"Screw", 48}, {"Metal", std::nullopt}, {"Untagged", std::nullopt},
    };
    std::vector<PickUpItem*> grounds;
    // Item 41 is not among the expected results, so a trade shows up in the id, and the amount of
    // 3 tells a kept record from a fresh one.
    for (const Case& c : cases) grounds.push_back(groundItem(41, c.tag, 3)->getComponent<PickUpItem>());
    runSeconds(1.9f);
    for (PickUpItem* g : grounds) EXPECT_EQ(g->item->itemID, 41) << g->gameObject()->tag() << " before 2 s";
    runSeconds(0.2f);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].tag);
        const Item& held = *grounds[i]->item;
        EXPECT_EQ(held.itemID, cases[i].gives.value_or(41));
        // A fresh record holds the database's amount, not the 3 the object was made with.
        EXPECT_EQ(held.itemValue, cases[i].gives ? 1 : 3);
    }
}

TEST_F(Ground, ManualModeCollectsInEntryOrderOnePressAtATime) {
    GameObject* apple = groundItem(36);
    GameObject* stone = groundItem(43);
    // The stone is made second but walked over first, so the list order below can only come from
    // entry into the trigger, not from creation.
    walkOver(stone);
    EXPECT_TRUE(buttonShown());
    walkOver(apple);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Stone", "Apple"}));
    EXPECT_TRUE(held("Stone") == 0 && held("Apple") == 0) << "nothing is collected before a press";

    reach->PickItemsFromGround();
    step();
    EXPECT_EQ(held("Stone"), 1);
    EXPECT_EQ(held("Apple"), 0);
    EXPECT_TRUE(buttonShown()) << "the apple is still in reach";

    reach->PickItemsFromGround();
    step();
    EXPECT_EQ(held("Apple"), 1);
    EXPECT_FALSE(buttonShown());
    EXPECT_TRUE(reach->targets.empty());
    EXPECT_FALSE(GameObject::find("Apple")) << "a collected ground item is taken away";
}

TEST_F(Ground, TheButtonStaysWhileAListedItemIsInReachWhateverLeaves) {
    GameObject* apple = groundItem(36);
    GameObject* stone = groundItem(43);
    GameObject* rock = GameObject::create("Rock");  // no ground item: its entry is ignored
    engine::addSphereCollider(rock, 0.3f);
    // Parked out of reach first, so that walkOver brings the rock in as a real entry into the
    // trigger.
    rock->transform().setPosition(kFarAway);
    walkOver(apple);
    walkOver(rock);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Apple"}));
    walkAwayFrom(rock);
    EXPECT_TRUE(buttonShown()) << "the rock left the trigger; the apple is still in reach";
    EXPECT_EQ(listed(), (std::vector<std::string>{"Apple"}));

    walkOver(stone);
    walkAwayFrom(apple);
    EXPECT_TRUE(buttonShown()) << "the apple walked out of reach; the stone is still in reach";
    EXPECT_EQ(listed(), (std::vector<std::string>{"Stone"}));
    // Coming back puts the apple behind the stone, although it was the first to be listed earlier
    // in the test.
    walkOver(apple);
    reach->PickItemsFromGround();
    step();
    EXPECT_EQ(held("Stone"), 1) << "the older entry is collected first";
    EXPECT_TRUE(buttonShown());
    walkAwayFrom(apple);
    EXPECT_TRUE(reach->targets.empty()) << "a ground item leaving is unlisted";
    EXPECT_FALSE(buttonShown()) << "nothing left in reach";
}

TEST_F(Ground, PressesOnAnEmptyListOrAGoneItemCollectNothing) {
    reach->PickItemsFromGround();
    EXPECT_FALSE(buttonShown());

    GameObject* wood = groundItem(45);
    GameObject* fiber = groundItem(38);
    walkOver(wood);
    walkOver(fiber);
    // Destroyed while listed, the wood leaves a dead entry at the front. The press uses itself up
    // on that entry and does not move on to the fiber, which stays listed for the next press.
    GameObject::destroyImmediate(wood);
    reach->PickItemsFromGround();
    step();
    EXPECT_EQ(held("Wood"), 0);
    EXPECT_EQ(listed(), (std::vector<std::string>{"Fiber"}));
    EXPECT_TRUE(buttonShown());
}

TEST_F(Ground, AutomaticModeCollectsOnEntryAndShowsTheFirstWoodsHelpOncePerSlot) {
    keys::pickItemMode.set("Auto");
    // A static member outlives a single test, so its value is set here and not assumed.
    GameController::dailyrewardflg = false;
    walkOver(groundItem(45));
    EXPECT_EQ(held("Wood"), 1);
    EXPECT_FALSE(buttonShown());
    EXPECT_TRUE(reach->targets.empty());
    EXPECT_TRUE(controller->dialogs().HelpDialoug->activeSelf()) << "the first wood picked up shows its card";
    EXPECT_EQ(keys::woodHelp.get(), "Done");

    // Once the stack is gone, the next wood makes a new stack again, but the card stays hidden.
    controller->dialogs().HelpDialoug->setActive(false);
    inventory->deleteAllItems();
    step();
    walkOver(groundItem(45));
    EXPECT_EQ(held("Wood"), 1);
    EXPECT_FALSE(controller->dialogs().HelpDialoug->activeSelf());
}

TEST_F(Ground, AFullBackpackLeavesTheItemOnTheGroundAndSwitchesToManual) {
    keys::pickItemMode.set("Auto");
    // Adds one unit per slot. This fills the backpack only if every unit takes a slot of its own,
    // so the id must belong to an item that does not stack.
    for (int i = 0; i < inventory->width * inventory->height; ++i) controller->additeminventory(51, 1);
    GameObject* apple = groundItem(36);
    walkOver(apple);
    EXPECT_EQ(held("Apple"), 0);
    EXPECT_FALSE(apple->isDestroying());
    EXPECT_EQ(keys::pickItemMode.get(), "Mannual");
}

TEST_F(Ground, AToolOnTheGroundIsPickedUpAsTheToolAndAnOwnedOneStays) {
    keys::pickItemMode.set("Auto");
    keys::pickAxeCount.set(4);  // the uses of a pickaxe that broke
    // Held through a Ref because the pick-up may already have destroyed the object when it is
    // checked, and a raw pointer would then dangle.
    const engine::Ref<GameObject> pickaxe = groundItem(52);
    walkOver(pickaxe.get());
    EXPECT_EQ(keys::pickAxeHave.get(), "Yes");
    EXPECT_EQ(keys::pickAxeCount.get(), 0) << "unworn";
    EXPECT_TRUE(controller->toolState().pickaxeflag);
    EXPECT_EQ(held("PickAxe"), 0) << "a tool, not an item in the backpack";
    EXPECT_TRUE(!pickaxe || pickaxe->isDestroying()) << "taken from the ground";

    GameObject* another = groundItem(52);
    walkOver(another);
    EXPECT_FALSE(another->isDestroying()) << "one pickaxe is owned already";
    EXPECT_EQ(held("PickAxe"), 0);
}

TEST_F(Ground, ASpawnedGroundItemIsUntaggedHoldsItsItemAndCanBeSeen) {
    auto item = database->getItemByID(46);
    item->itemValue = 4;
    GameObject* meat = PickUpItem::spawn(item, {3, 0, 4});
    EXPECT_EQ(meat->tag(), "Untagged");
    EXPECT_EQ(meat->getComponent<PickUpItem>()->item, item);
    EXPECT_NE(meat->getComponentInChildren<engine::Collider>(), nullptr);
    EXPECT_EQ(meat->transform().position(), (Vector3{3, 0, 4}));
}

TEST_F(Ground, ACountdownTakesTheItemAwayAfterItsSeconds) {
    GameObject* dropped = groundItem(45);
    dropped->addComponent<CountDownDropItems>()->totalcount = 3;
    const engine::Ref<GameObject> ref = dropped;
    walkOver(dropped);
    walkOver(groundItem(36));
    // The two walks have already used two frames of the countdown. With 175 more the total is 177
    // frames, 2.95 s, just short of the 3 s limit; the next 13 frames carry it to about 3.17 s.
    runSeconds(2.9f);
    EXPECT_TRUE(ref);
    runSeconds(0.2f);
    EXPECT_FALSE(ref);
    // The entry stays until a press reaches it, and the button stays for the apple.
    EXPECT_EQ(listed(), (std::vector<std::string>{"gone", "Apple"}));
    EXPECT_TRUE(buttonShown());
}

}  // namespace
}  // namespace groundtest
