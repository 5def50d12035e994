/*
 * Drives the player's backpack through eating, deleting, splitting, dropping, picking up and
 * growing, and checks that the stored record follows. The consumables table runs on bare vitals
 * without a scene, while the other tests work in the game scene. There play() sets the
 * preferences, enters the scene and waits for the backpack; put() and select() then build the
 * state an action starts from, and press() or a direct call on the controller triggers it. Results
 * are read from the live backpack, the stored record, the interface and the recorded sounds. Time
 * passes in run(), so an expectation that follows an action without run() is about the same frame.
 */
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "GamePlayFixture.h"
#include "content/GameContent.h"
#include "content/scenes/FrontEndUi.h"
#include "gameplay/Consumables.h"
#include "gameplay/SceneLayout.h"
#include "items/InventoryReadout.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "items/StorageInventory.h"
#include "persistence/PrefKeys.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/HeadlessAudio.h"
#include "platform/core/Log.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/packages/ads/HouseAds.h"
#include "platform/packages/ads/VideoAds.h"
#include "platform/packages/character/Vitals.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "stations/PickUpItem.h"

namespace {

using engine::GameObject;
using testing::Contains;
using testing::ElementsAre;
using ItemPtr = std::shared_ptr<Item>;

// ---- the consumables table on the vitals alone ----

struct ConsumeCase {
    // Passed to applyConsumable() as the item name and also printed as the start of the test name.
    const char* name;
    // Levels before eating. Hunger and thirst count upwards, so food lowers them, while health is
    // raised.
    float hunger, thirst, health;
    float hungerAfter, thirstAfter, healthAfter;
    // Whether the item is spent. It can be false although a level changed: an apple at hunger 1
    // and full health brings hunger to 0 and is still kept.
    bool usedUp;
    ConsumeSound sound;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const ConsumeCase& c, std::ostream* os) {
        *os << c.name << "AtHunger" << c.hunger << "Thirst" << c.thirst << "Health" << c.health;
    }
};

class ConsumableTable : public ::testing::TestWithParam<ConsumeCase> {
protected:
    // A fixture member, so it exists before the test body creates its first object and is
    // destroyed after the body ends.
    engine::Engine engine;
};

// Sets the three levels of a fresh player, applies one item and compares levels, use and sound
// with the row. The levels are compared even in rows that keep the item, because those may still
// change.
TEST_P(ConsumableTable, ChangesTheVitalsAndUsesUpOnlyWhatTheyNeeded) {
    const ConsumeCase& c = GetParam();
    auto* vitals = GameObject::create("Player")->addComponent<engine::Vitals>();
    vitals->setHungerLevel(c.hunger);
    vitals->setThirstLevel(c.thirst);
    vitals->setHealth(c.health);

    const ConsumeResult result = applyConsumable(c.name, *vitals);

    EXPECT_FLOAT_EQ(vitals->hungerLevel(), c.hungerAfter);
    EXPECT_FLOAT_EQ(vitals->thirstLevel(), c.thirstAfter);
    EXPECT_FLOAT_EQ(vitals->health(), c.healthAfter);
    EXPECT_EQ(result.usedUp, c.usedUp);
    EXPECT_EQ(result.sound, c.sound);
}

// The rows fix the amounts and their limits. An apple takes 5 off hunger and adds 5 health, a
// coconut takes 5 off thirst, and cooked meat takes 50 off hunger and 20 off thirst and adds 50
// health. Results stop at 0 and 100: hunger 3 becomes 0 and health 97 becomes 100. One real need
// is enough to spend the item, as with the apple at hunger 1 but health 80. Names are
// case-sensitive, so "apple" does nothing.
INSTANTIATE_TEST_SUITE_P(
    Items, ConsumableTable,
    ::testing::Values(ConsumeCase{"Apple", 50, 40, 100, 45, 40, 100, true, ConsumeSound::Eating},
                      ConsumeCase{"Apple", 1, 40, 100, 0, 40, 100, false, ConsumeSound::None},
                      ConsumeCase{"Apple", 1, 40, 80, 0, 40, 85, true, ConsumeSound::Eating},
                      ConsumeCase{"Apple", 3, 0, 100, 0, 0, 100, true, ConsumeSound::Eating},
                      ConsumeCase{"Apple", 50, 0, 97, 45, 0, 100, true, ConsumeSound::Eating},
                      ConsumeCase{"Coconut", 50, 2, 60, 50, 0, 60, false, ConsumeSound::None},
                      ConsumeCase{"Coconut", 50, 30, 60, 50, 25, 60, true, ConsumeSound::Drinking},
                      ConsumeCase{"CookedMeat", 60, 30, 40, 10, 10, 90, true, ConsumeSound::Eating},
                      ConsumeCase{"CookedMeat", 2, 1, 100, 0, 0, 100, false, ConsumeSound::None},
                      ConsumeCase{"CookedMeat", 2, 10, 100, 0, 0, 100, true, ConsumeSound::Eating},
                      ConsumeCase{"Meat", 50, 50, 50, 50, 50, 50, false, ConsumeSound::None},
                      ConsumeCase{"apple", 50, 50, 50, 50, 50, 50, false, ConsumeSound::None}),
    ::testing::PrintToStringParamName());

// Hunger 50 would normally make an apple useful, so the unchanged 50 shows that death alone blocks
// the meal.
TEST(ConsumableTableDead, ADeadPlayerEatsNothing) {
    engine::Engine engine;
    auto* vitals = GameObject::create("Player")->addComponent<engine::Vitals>();
    vitals->setHungerLevel(50);
    vitals->damage(200);
    const ConsumeResult result = applyConsumable("Apple", *vitals);
    EXPECT_FALSE(result.usedUp);
    EXPECT_FLOAT_EQ(vitals->hungerLevel(), 50);
}

// ---- the backpack in the game scene ----

// The game scene at mission 10 past the tutorial (without its world unless asked for), with its
// small 4 × 3 backpack restored and a sound manager on a recording audio backend.
class BackpackFlowTest : public GamePlayTest {
protected:
    // Clears the ad state and the list of shown ads, which are reached through static functions
    // and could otherwise carry over from an earlier test in the same process.
    void SetUp() override {
        GamePlayTest::SetUp();
        engine::VideoAds::reset();
        engine::HouseAds::takeShown();
    }

    // Brings the scene to the point where the backpack can be used. The preferences are set before
    // enter() so that the scene starts with them. The sound log is emptied last, so oneShots()
    // reports no sounds from the start-up. A failed assertion in here returns from play() but does
    // not stop the calling test.
    void play(const std::string& scene = kWithoutWorld) {
        keys::mission.set(10);
        keys::tutorial1.set("Yes");
        keys::tutorial2.set("Yes");
        enter(scene);
        ensureSoundManager();
        run(0.6);
        ASSERT_NE(gc().player()._inventory.get(), nullptr);
        audio().log().clear();
    }
    // Looks the inventory up on each call, because growing the backpack makes the player point to
    // another one. A reference kept across that change would still mean the small backpack.
    Inventory& inventory() const { return *gc().player()._inventory.get(); }

    // Places a stack of `amount` units of item `id` in the first free slot and returns its view.
    GameObject* put(int id, int amount) {
        // A null view is reported but still returned, so a caller that selects it would
        // dereference null. The item list is refreshed afterwards because fillUp() loops until
        // that list is as long as the slots; if it did not grow, the loop would not end.
        GameObject* view = inventory().addItemToInventory(id, amount);
        EXPECT_NE(view, nullptr) << "item " << id;
        inventory().updateItemList();
        return view;
    }
    // Fills every free slot with single stones.
    void fillUp() {
        while (inventory().ItemsInInventory.size() < inventory().slots().size()) put(43, 1);
    }
    // Makes `view` the selected stack with its controls shown, as a press on it does.
    void select(GameObject* view) {
        // Sets the controller's selection fields directly instead of simulating a press. Item and
        // view must come from the same stack, since the tests expect an action to change both the
        // amount and what the slot shows. The split amount goes back to 0 so that a choice made
        // for an earlier stack is not applied to this one.
        GameController& c = gc();
        c.backpack()._SplitItemSpecfication = view->getComponent<ItemOnObject>()->item;
        c.backpack()._SplitItemDelete = view;
        c.backpack().splitPart = 0;
        for (GameObject* area : panel_layout::itemActionAreas(c.backpack().InventoryPannel.get()))
            area->setActive(true);
        c.backpack().SplitItem_Button->setActive(true);
        c.backpack().DropItem_Button->setActive(true);
    }
    // True as soon as one of the four controls is visible, so a false result means that the whole
    // set is gone.
    bool actionsShown() const {
        const GameController& c = gc();
        return shown(c.backpack().SplitItem_Button) || shown(c.backpack().DropItem_Button) ||
               panel_layout::consumeArea(c.backpack().InventoryPannel.get())->activeSelf() ||
               panel_layout::deleteArea(c.backpack().InventoryPannel.get())->activeSelf();
    }
    // The names and amounts of the stored inventory record's entries.
    static std::vector<std::string> record() {
        // Reads the preference store and not the live backpack, which lets a test tell a saved
        // change from one still waiting. A missing record and a record without entries both give
        // an empty list, while one that cannot be parsed gives a marker entry, so it is not
        // mistaken for empty.
        std::vector<std::string> out;
        if (!keys::dataInventory.exists()) return out;
        const auto items = JsonHelper::FromJson(keys::dataInventory.get());
        if (!items) return {"(unreadable)"};
        for (const ItemPtr& item : *items)
            out.push_back(item->itemName + " x" + std::to_string(item->itemValue));
        return out;
    }
    // The cast to a reference throws std::bad_cast if another kind of audio backend is installed,
    // so a wrong setup fails loudly.
    static engine::HeadlessAudioBackend& audio() {
        return dynamic_cast<engine::HeadlessAudioBackend&>(engine::Audio::backend());
    }
    // Returns the one-shot clips since the last call or since play(), then empties the whole log,
    // events of other kinds included. Calling it twice in a row therefore gives an empty second
    // list.
    static std::vector<std::string> oneShots() {
        std::vector<std::string> clips;
        for (const auto& e : audio().log().ofKind(engine::AudioEvent::Kind::OneShot)) clips.push_back(e.clip);
        audio().log().clear();
        return clips;
    }
    // Goes through the controller's lookup by operation name, so it also proves that the name is
    // known, which a direct method call does not. A failure ends this helper only, and the test
    // carries on.
    void press(const std::string& operation, engine::OpArg arg = {}) {
        ASSERT_TRUE(gc().callOperation(operation, arg)) << operation;
    }
    engine::Vitals& vitals() const { return *gc().player().playerVitals.get(); }
    // Requires the dialog to be open and both texts to match exactly, so another message in the
    // same dialog does not count as the full-backpack notice.
    bool notified() const {
        return shown(gc().dialogs().ItemCraftNotificationdlg) &&
               gc().dialogs().NotifcationTitleText->text == "注意" &&
               gc().dialogs().NotifcationText->text == "背包已满！";
    }
};

// Three apples eaten from hunger 50 give 45, 40 and 35. The controls shrink with the stack: at one
// apple the split button goes and the drop button stays, and at none all of them go.
TEST_F(BackpackFlowTest, EatingApplesFeedsThePlayerAndTheLastOneTakesItsControlsAway) {
    play();
    GameObject* apples = put(36, 3);
    select(apples);
    vitals().setHungerLevel(50);
    vitals().setHealth(100);

    press("HandleConsumeItems", std::string("Consume"));
    EXPECT_FLOAT_EQ(vitals().hungerLevel(), 45);
    EXPECT_THAT(backpack(), ElementsAre("Apple x2"));
    EXPECT_THAT(record(), ElementsAre("Apple x2")) << "the record follows each bite at once";
    EXPECT_EQ(gc().backpack().Split_totalText->text, "/2");
    EXPECT_THAT(oneShots(), ElementsAre("Eating"));

    gc().HandleConsumeItems("Consume");
    EXPECT_THAT(backpack(), ElementsAre("Apple x1"));
    EXPECT_FALSE(shown(gc().backpack().SplitItem_Button)) << "a single apple cannot be split";
    EXPECT_TRUE(shown(gc().backpack().DropItem_Button));

    gc().HandleConsumeItems("Consume");
    EXPECT_TRUE(backpack().empty());
    EXPECT_FALSE(actionsShown());
    EXPECT_FLOAT_EQ(vitals().hungerLevel(), 35);

    EXPECT_TRUE(record().empty());

    // The selection fields still refer to the eaten stack here, so a further call must notice that
    // nothing is left.
    const float hunger = vitals().hungerLevel();
    gc().HandleConsumeItems("Consume");
    EXPECT_FLOAT_EQ(vitals().hungerLevel(), hunger) << "the eaten stack stays selected but feeds no more";
}

// Thirst 2 falls to 0, yet both coconuts stay and no sound plays, as in the table's row for thirst
// 2. Wood then shows that an item with no effect is neither used nor changes a level.
TEST_F(BackpackFlowTest, FoodThePlayerDoesNotNeedStaysInTheBackpack) {
    play();
    select(put(37, 2));
    vitals().setThirstLevel(2);
    gc().HandleConsumeItems("Consume");
    EXPECT_FLOAT_EQ(vitals().thirstLevel(), 0);
    EXPECT_THAT(backpack(), ElementsAre("Coconut x2"));
    EXPECT_TRUE(oneShots().empty());

    select(put(45, 4));
    vitals().setHungerLevel(50);
    gc().HandleConsumeItems("Consume");
    EXPECT_THAT(backpack(), ElementsAre("Coconut x2", "Wood x4")) << "wood is no food";
    EXPECT_FLOAT_EQ(vitals().hungerLevel(), 50);
}

// There is no run() between the action and the grant, so the slot must count as free at once, even
// if the old view is only removed later in the frame.
TEST_F(BackpackFlowTest, AStackDeletedOrEatenUpFreesItsSlotForAGrantInTheSameFrame) {
    struct Case {
        const char* name;
        int id;  // the selected stack's item
        const char* action;
    };
    for (const Case& c : {Case{"deleted", 45, "Delete"}, Case{"eaten up", 36, "Consume"}}) {
        SCOPED_TRACE(c.name);
        // Drops the record left by the previous case, so that each case starts with an empty
        // backpack.
        engine::Prefs::deleteAll();
        play();
        select(put(c.id, 1));
        // The single unit holds one slot and stones take the rest, leaving the slot freed by the
        // action as the only place for the boards.
        fillUp();
        // Makes the apple needed; without hunger it would be kept and its slot would stay taken.
        vitals().setHungerLevel(50);
        gc().HandleConsumeItems(c.action);
        EXPECT_EQ(gc().additeminventory(47, 5), 0) << "the freed slot takes the grant";
        EXPECT_THAT(backpack(), Contains("WoodBoard x5"));
        EXPECT_THAT(record(), Contains("WoodBoard x5"));
    }
}

// Uses a store on disk, closes it and opens it again, so the second play() can restore only what
// was really written. With two apples one is left in front of the wood; with one apple the stack
// is gone and only the wood returns.
TEST_F(BackpackFlowTest, TheRecordWriteOfAnEatenAppleSurvivesQuittingAtOnce) {
    struct Case {
        int apples;
        std::vector<std::string> restored;
    };
    for (const Case& c : {Case{2, {"Apple x1", "Wood x5"}}, Case{1, {"Wood x5"}}}) {
        SCOPED_TRACE(c.apples);
        engine::Prefs::install(std::make_unique<engine::SqlitePreferenceStore>(dataDir.path()));
        engine::Prefs::deleteAll();
        play();
        select(put(36, c.apples));
        // Added after the selection, which stays on the apples. It also gives the record an entry
        // that must survive when the last apple is eaten.
        put(45, 5);
        vitals().setHungerLevel(50);
        gc().HandleConsumeItems("Consume");

        runPendingSaves();  // what the app does as it quits
        engine::Prefs::shutdown();

        // A new store on the same directory stands for the next start of the app. Nothing is
        // deleted this time, because the saved record is what is being checked.
        engine::Prefs::install(std::make_unique<engine::SqlitePreferenceStore>(dataDir.path()));
        play();
        EXPECT_EQ(backpack(), c.restored);
    }
}

TEST_F(BackpackFlowTest, DeletingThrowsTheStackAwayAndOnlyAStackOfTheBackpack) {
    play();
    GameObject* wood = put(45, 6);
    put(43, 2);
    select(wood);
    press("HandleConsumeItems", std::string("Delete"));
    EXPECT_THAT(backpack(), ElementsAre("Stone x2"));
    EXPECT_FALSE(actionsShown());
    EXPECT_THAT(oneShots(), ElementsAre("Click"));
    // Gives a delayed save time to happen before the record is read; the eating test, by contrast,
    // reads it with no wait.
    run(1.1);
    EXPECT_THAT(record(), ElementsAre("Stone x2"));

    // A stack of another panel (the storage box) is left alone.
    GameObject* storage = gc().world().StorageBox->getComponent<StorageInventory>()->inventory.get();
    ASSERT_NE(storage, nullptr);
    Inventory* box = storage->getComponent<Inventory>();
    box->addItemToInventoryStorage(40, 3);
    GameObject* stored = Inventory::itemViewOf(box->slots().at(0));
    ASSERT_NE(stored, nullptr);
    // Points the backpack's selection at a stack that lies in the storage box, the case that
    // deletion has to refuse.
    select(stored);
    engine::LogCapture log;
    gc().HandleConsumeItems("Delete");
    // Lets a removal that was put off to a later frame show itself before the view is checked.
    run(0.1);
    EXPECT_FALSE(stored->isDestroying());
    EXPECT_TRUE(log.contains("nothing deleted"));
}

// With five wood, six presses on Plus stop at 4, which leaves one behind. Two on Min give 2, and
// the split turns 5 into 3 and 2. Afterwards the choice is 0 again, and further presses on Min do
// not take it below that.
TEST_F(BackpackFlowTest, SplittingMovesTheChosenAmountIntoANewStack) {
    play();
    GameObject* wood = put(45, 5);
    select(wood);
    GameController& c = gc();

    press("SplitItems", std::string("Split"));
    EXPECT_THAT(backpack(), ElementsAre("Wood x5")) << "nothing to split at 0";
    for (int i = 0; i < 6; ++i) c.SplitItems("Plus");
    EXPECT_EQ(c.backpack().splitPart, 4) << "a split leaves at least one in the stack";
    EXPECT_EQ(c.backpack().Split_additionText->text, "4");
    c.SplitItems("Min");
    c.SplitItems("Min");
    EXPECT_EQ(c.backpack().Split_additionText->text, "2");

    c.SplitItems("Split");
    EXPECT_THAT(backpack(), ElementsAre("Wood x3", "Wood x2"));
    EXPECT_FALSE(shown(c.backpack().SplitItem_Button));
    EXPECT_EQ(c.backpack().splitPart, 0);
    EXPECT_EQ(c.backpack().Split_additionText->text, "0");
    EXPECT_THAT(record(), ElementsAre("Wood x3", "Wood x2")) << "the new stack rewrites the record";
    for (int i = 0; i < 3; ++i) c.SplitItems("Min");
    EXPECT_EQ(c.backpack().splitPart, 0);
}

// Two of the eight wood are chosen, but no slot is free for them. The stack must still hold 8,
// since taking the two off before finding a slot would lose them. The choice is reset as after a
// successful split.
TEST_F(BackpackFlowTest, AFullBackpackRefusesASplitAndKeepsTheStackWhole) {
    play();
    GameObject* wood = put(45, 8);
    fillUp();
    select(wood);
    GameController& c = gc();
    c.SplitItems("Plus");
    c.SplitItems("Plus");
    c.SplitItems("Split");
    EXPECT_TRUE(notified());
    EXPECT_EQ(backpack().front(), "Wood x8");
    EXPECT_EQ(c.backpack().splitPart, 0);
    EXPECT_EQ(c.backpack().Split_additionText->text, "0");
}

// Two of three apples are chosen, then one is eaten. Two are left, so the most that can be split
// off is 1 and the choice has to shrink with the stack. Left at 2, the split would move everything
// and leave an empty stack behind.
TEST_F(BackpackFlowTest, EatingAfterChoosingASplitNeverLetsTheSplitEmptyTheStack) {
    play();
    select(put(36, 3));
    GameController& c = gc();
    c.SplitItems("Plus");
    c.SplitItems("Plus");
    vitals().setHungerLevel(50);
    c.HandleConsumeItems("Consume");
    EXPECT_EQ(c.backpack().splitPart, 1);
    c.SplitItems("Split");
    EXPECT_THAT(backpack(), ElementsAre("Apple x1", "Apple x1"));
}

TEST_F(BackpackFlowTest, ADroppedStackLiesAtTheDropPointAndComesBackWhole) {
    play(kWholeScene);  // a dropped stack lies on the island's ground
    GameObject* wood = put(45, 7);
    put(43, 2);
    select(wood);
    // Keeps the item object itself, so the test can later check that the ground holds the very
    // same object and not an equal one.
    const ItemPtr record7 = gc().backpack()._SplitItemSpecfication;

    auto groundItems = [] {
        const auto all = GameObject::findObjectsOfType<PickUpItem>(true);
        return std::set<PickUpItem*>(all.begin(), all.end());
    };
    // The scene may have pick-up items of its own, so the dropped one is found as the difference
    // between the sets before and after.
    const std::set<PickUpItem*> before = groundItems();
    press("DropItemFromInventory");
    EXPECT_THAT(backpack(), ElementsAre("Stone x2"));
    EXPECT_FALSE(actionsShown());
    std::vector<PickUpItem*> ground;
    for (PickUpItem* item : groundItems())
        if (!before.count(item)) ground.push_back(item);
    ASSERT_EQ(ground.size(), 1u);
    EXPECT_EQ(ground[0]->item, record7);
    EXPECT_EQ(ground[0]->item->itemValue, 7);
    const engine::Vector3 at = ground[0]->transform().position();
    const engine::Vector3 dropPoint = gc().player().DropItemTransform->transform().position();
    // Only the horizontal position is compared; the height may differ from the drop point.
    EXPECT_FLOAT_EQ(at.x, dropPoint.x);
    EXPECT_FLOAT_EQ(at.z, dropPoint.z);
    run(1.1);
    EXPECT_THAT(record(), ElementsAre("Stone x2"));

    run(2.5);
    gc().additeminventoryforPickup(ground[0]->item, ground[0]->gameObject());
    // The order is left open because the returning stack may land in any free slot, including one
    // before the stones.
    EXPECT_THAT(backpack(), testing::UnorderedElementsAre("Stone x2", "Wood x7"));
}

TEST_F(BackpackFlowTest, PickingUpStacksOrPlacesTheItemAndTakesTheGroundObjectAway) {
    play(kWholeScene);
    put(45, 3);
    auto groundItem = [this](int id, int amount) {
        GameObject* object = GameObject::create("Ground");
        auto* pick = object->addComponent<PickUpItem>();
        pick->item = gc().itemDatabase->getItemByID(id);
        pick->item->itemValue = amount;
        return pick;
    };
    // Flag and button are switched on first, so that finding them off afterwards is the work of
    // the pick-up.
    GameController::pickupitemflag = true;
    gc().hud().PickUpButton->setActive(true);
    PickUpItem* wood = groundItem(45, 2);
    gc().additeminventoryforPickup(wood->item, wood->gameObject());
    // Repeats the call in the same frame, before the ground object is gone. Counting it twice
    // would give 7 wood instead of 3 + 2 = 5.
    gc().additeminventoryforPickup(wood->item, wood->gameObject());
    EXPECT_THAT(backpack(), ElementsAre("Wood x5")) << "one ground object is picked up once";
    EXPECT_TRUE(wood->gameObject()->isDestroying());
    EXPECT_FALSE(GameController::pickupitemflag);
    EXPECT_FALSE(shown(gc().hud().PickUpButton));
    EXPECT_TRUE(shown(gc().hud().Wood_Pickup_Animated));
    EXPECT_THAT(oneShots(), ElementsAre("Pick Up"));

    // No apple stack exists to join, so this one takes a slot of its own, unlike the wood.
    PickUpItem* apple = groundItem(36, 1);
    gc().additeminventoryforPickup(apple->item, apple->gameObject());
    EXPECT_THAT(backpack(), ElementsAre("Wood x5", "Apple x1"));
    EXPECT_TRUE(shown(gc().hud().Apple_Pickup_Animated));
    EXPECT_THAT(record(), ElementsAre("Wood x5", "Apple x1"));
}

// Starts in automatic mode with a green button and no free slot. The refused item stays on the
// ground, the notice opens, and the mode changes to manual with a white button.
TEST_F(BackpackFlowTest, AFullBackpackLeavesTheGroundItemAndSwitchesAutomaticPickUpOff) {
    play(kWholeScene);
    fillUp();
    keys::pickItemMode.set("Auto");
    gc().hud().AutoImage->color = engine::Color{0, 1, 0, 1};
    GameController::pickupitemflag = true;
    GameObject* object = GameObject::create("Ground");
    auto* pick = object->addComponent<PickUpItem>();
    pick->item = gc().itemDatabase->getItemByID(40);

    gc().additeminventoryforPickup(pick->item, object);
    run(0.1);
    EXPECT_FALSE(object->isDestroying());
    EXPECT_TRUE(notified());
    // The spelling is the stored value itself and has to match wherever the mode is read or
    // written.
    EXPECT_EQ(keys::pickItemMode.get(), "Mannual");
    EXPECT_EQ(gc().hud().AutoImage->color, engine::Color::white());
    EXPECT_FALSE(GameController::pickupitemflag);
    EXPECT_THAT(backpack(), testing::Not(testing::Contains("Metal x1")));

    gc().additeminventoryforPickup(nullptr, object);
    EXPECT_FALSE(object->isDestroying()) << "a ground item without an item stays too";
}

TEST_F(BackpackFlowTest, ThePickUpModeToggleSwitchesAndPaintsItsButton) {
    play();
    const engine::Color green{0, 1, 0, 1};
    struct Step {
        std::optional<std::string> before;
        std::string after;
        engine::Color colour;
    };
    // The steps cover no stored mode, automatic and manual. A missing preference behaves like
    // manual and turns to "Auto". The mode is set afresh before each press, so a step does not
    // depend on the one before.
    for (const Step& s : {Step{std::nullopt, "Auto", green}, Step{"Auto", "Mannual", engine::Color::white()},
                          Step{"Mannual", "Auto", green}}) {
        SCOPED_TRACE(s.after);
        if (s.before)
            keys::pickItemMode.set(*s.before);
        else
            keys::pickItemMode.erase();
        press("AutoPickItemHandler");
        EXPECT_EQ(keys::pickItemMode.get(), s.after);
        EXPECT_EQ(gc().hud().AutoImage->color, s.colour);
        EXPECT_THAT(oneShots(), ElementsAre("Click"));
    }
    // A value that is neither mode must be left as it is. Black is a colour that neither mode
    // paints, so any repainting would show.
    keys::pickItemMode.set("Other");
    gc().hud().AutoImage->color = engine::Color::black();
    gc().AutoPickItemHandler();
    EXPECT_EQ(keys::pickItemMode.get(), "Other");
    EXPECT_EQ(gc().hud().AutoImage->color, engine::Color::black());

    GameController::dailyrewardflg = GameController::pickupitemflag = false;
    press("PickupItemOnGround");
    EXPECT_TRUE(GameController::dailyrewardflg);
    EXPECT_TRUE(GameController::pickupitemflag);
}

// The three situations of the device. The backpack grows only in the case where the device is
// online and an ad is ready.
struct BagCase {
    const char* name;
    bool online, adsReady, grows;
    // Prints the row as its test name (GoogleTest prints a row without a printer as raw bytes).
    friend void PrintTo(const BagCase& c, std::ostream* os) { *os << c.name; }
};

// Adds the parameter through WithParamInterface because the base is already a GoogleTest fixture;
// TestWithParam would bring in a second Test base.
class LargeBackpackTest : public BackpackFlowTest, public ::testing::WithParamInterface<BagCase> {};

TEST_P(LargeBackpackTest, ComesWithAWatchedVideoAdAndKeepsTheBackpacksContents) {
    const BagCase& c = GetParam();
    play();
    run(1.1);  // the video-ad SDK has its first video
    put(45, 4);
    GameObject* apples = put(36, 2);
    select(apples);
    vitals().setHungerLevel(50);
    // Leaves one of two apples, so the later contents show whether the large backpack is filled
    // from the current state or from an older one.
    gc().HandleConsumeItems("Consume");
    // Discards the ads shown so far, so the next list starts at the button press.
    engine::HouseAds::takeShown();
    engine::Device::setOnline(c.online);
    engine::HouseAds::setReady(c.adsReady);
    GameObject* small = gc().backpack().Inventories[0].get();
    GameObject* large = gc().backpack().Inventories[1].get();

    press("BagPackIncrease");
    std::vector<std::string> shownAds = engine::HouseAds::takeShown();
    // Banners may appear at any time and say nothing about the button, so they are taken out
    // before comparing.
    std::erase(shownAds, "banner");
    if (!c.grows) {
        EXPECT_TRUE(shownAds.empty());
        EXPECT_FALSE(keys::bagPack.exists());
        EXPECT_EQ(gc().backpack().InventoryPannel.get(), small);
        return;
    }
    EXPECT_THAT(shownAds, ElementsAre("video"));
    EXPECT_FALSE(keys::bagPack.exists()) << "nothing before the video has run to its end";
    EXPECT_EQ(gc().backpack().InventoryPannel.get(), small);
    // Runs just past the video's full length, because the reward comes at its end and not when it
    // opens.
    run(engine::HouseAds::kShowSeconds + 0.1);
    EXPECT_EQ(keys::bagPack.get(), 2);
    EXPECT_EQ(gc().backpack().InventoryPannel.get(), large);
    // Panel and player must switch together, since inventory() follows the player's reference and
    // the controls belong to the panel.
    EXPECT_EQ(gc().player()._inventory.get(), large->getComponent<Inventory>());
    EXPECT_FALSE(small->activeSelf());

    run(0.75);
    EXPECT_TRUE(large->activeSelf());
    EXPECT_TRUE(shown(gc().backpack().Buttons_ICIPannel));
    EXPECT_FALSE(shown(gc().craft().CraftDlg));
    EXPECT_THAT(backpack(), ElementsAre("Wood x4", "Apple x1")) << "the eaten apple does not come back";
    EXPECT_EQ(inventory().slots().size(), 24u);

    engine::HouseAds::dismiss();
    // Enters the scene again without clearing preferences, so the stored size and record decide
    // which backpack opens and what it holds.
    enter(kWithoutWorld);
    run(0.6);
    EXPECT_EQ(gc().backpack().InventoryPannel.get(), gc().backpack().Inventories[1].get())
        << "the large backpack is kept";
    EXPECT_THAT(backpack(), ElementsAre("Wood x4", "Apple x1"));
}

INSTANTIATE_TEST_SUITE_P(Devices, LargeBackpackTest,
                         ::testing::Values(BagCase{"OnlineWithAd", true, true, true},
                                           BagCase{"Offline", false, true, false},
                                           BagCase{"NoAdReady", true, false, false}),
                         [](const ::testing::TestParamInfo<BagCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in such a
                             // name, so the names in the cases have to keep to that.
                             return std::string(info.param.name);
                         });

// Counted from the press, no ad has shown at 0.45 seconds, the interstitial has by 0.55, the cover
// still stands at 1.95 and is gone at 2.05.
TEST_F(BackpackFlowTest, TheAdBreakAfterATaskCoversTheScreenForTwoSeconds) {
    play();
    run(1.1);
    engine::HouseAds::takeShown();
    // Stops time and hides the cover first, so that both must be changed by the call. The waits
    // below also need time to be running again.
    engine::Time::setTimeScale(0);
    gc().dialogs().LoadingImage->gameObject()->setActive(false);

    press("ShowAds");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(shown(gc().dialogs().LoadingImage));
    // The picture may be any of four, and so may the hint; the test does not require the two to
    // have the same number.
    EXPECT_THAT(gc().dialogs().LoadingImage->spriteName(), testing::MatchesRegex("Loading/[1-4]"));
    const std::string hint = gc().dialogs().HintTextLoading->text;
    EXPECT_TRUE(hint == GameController::loadingHint(1) || hint == GameController::loadingHint(2) ||
                hint == GameController::loadingHint(3) || hint == GameController::loadingHint(4))
        << hint;
    run(0.45);
    EXPECT_TRUE(engine::HouseAds::takeShown().empty());
    run(0.1);
    std::vector<std::string> shownAds = engine::HouseAds::takeShown();
    std::erase(shownAds, "banner");
    EXPECT_THAT(shownAds, ElementsAre("interstitial"));
    engine::HouseAds::dismiss();
    run(1.4);
    EXPECT_TRUE(shown(gc().dialogs().LoadingImage));
    run(0.1);
    EXPECT_FALSE(shown(gc().dialogs().LoadingImage));
}

TEST_F(BackpackFlowTest, GainedItemAnimationsAndTheCoconutSound) {
    play();
    GameController& c = gc();
    struct PopUp {
        const char* name;
        // A pointer to a member, so one table can name the field and be applied to the scene's HUD
        // with .* below.
        engine::Ref<GameObject> GameHud::*field;
    };
    const std::vector<PopUp> popUps{
        {"Apple", &GameHud::Apple_Pickup_Animated}, {"Fiber", &GameHud::Fiber_Pickup_Animated},
        {"Metal", &GameHud::Metal_Pickup_Animated}, {"Stone", &GameHud::Stone_Pickup_Animated},
        {"Wood", &GameHud::Wood_Pickup_Animated},   {"Coconut", &GameHud::Cocnut_Pickup_Animated},
    };
    auto shownPopUps = [&] {
        std::vector<std::string> names;
        for (const PopUp& p : popUps)
            if (shown(c.hud().*p.field)) names.push_back(p.name);
        return names;
    };
    for (const PopUp& p : popUps) {
        // Hides all pop-ups before each press, so the list afterwards holds the one just asked for
        // and no leftover.
        for (const PopUp& q : popUps) (c.hud().*q.field)->setActive(false);
        press("Animated_Images", std::string(p.name));
        EXPECT_THAT(shownPopUps(), ElementsAre(p.name));
    }
    for (const PopUp& q : popUps) (c.hud().*q.field)->setActive(false);
    // Names outside the table, in the wrong case or empty, must show nothing.
    for (const char* other : {"Meat", "apple", ""}) c.Animated_Images(other);
    EXPECT_TRUE(shownPopUps().empty());

    auto* coconutCut = scene_layout::coconutCutSound(c.world().Missions.get());
    ASSERT_NE(coconutCut->getComponent<engine::AudioSource>(), nullptr);
    // The source must start disabled, otherwise finding it enabled after the press would prove
    // nothing.
    EXPECT_FALSE(coconutCut->getComponent<engine::AudioSource>()->enabled());
    press("AnimationSoundPlay");
    EXPECT_TRUE(coconutCut->getComponent<engine::AudioSource>()->enabled());
}

TEST_F(BackpackFlowTest, ReadOutsOnlyLog) {
    play();
    put(36, 2);
    run(0.1);
    engine::LogCapture log;
    // The argument is a slot index: slot 0 holds the apples, while 40 lies beyond the small
    // backpack's slots and is reported in the log.
    press("ItemDetailOnClick", 0);
    gc().ItemDetailOnClick(40);
    gc().ReturnInventoryData();
    EXPECT_TRUE(log.contains("Apple"));
    EXPECT_TRUE(log.contains("no slot 40"));
    EXPECT_TRUE(log.contains("Got: "));

    // A broken record has to be reported and left as it is, since overwriting it would destroy
    // what the player had stored.
    keys::dataInventory.set("{not json");
    gc().ReturnInventoryData();
    EXPECT_TRUE(log.contains("cannot be read"));
    EXPECT_EQ(keys::dataInventory.get(), "{not json") << "reading changes nothing";

    press("BagIncreaseSett");
    EXPECT_TRUE(log.contains("Call"));
    // Cleared after the press, so the true value found 1.05 seconds later must come from a delayed
    // step and not from the press itself.
    GameController::PickUpIncreaseflag = false;
    run(1.05);
    EXPECT_TRUE(GameController::PickUpIncreaseflag);
}

}  // namespace
