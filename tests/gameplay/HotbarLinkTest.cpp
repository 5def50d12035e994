/*
 * Checks that a hotbar shortcut and the backpack stack it points to keep the same amount,
 * whichever of the two the units are taken from. Each test calls prepare() itself, so a test with
 * several cases can start each one from a fresh scene. The tests then act through presses and
 * right-clicks and compare three views: the hotbar's slots, the backpack's slots and the saved
 * record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HandsFixture.h"
#include "items/Inventory.h"
#include "items/PanelLayout.h"
#include "persistence/PrefKeys.h"
#include "platform/packages/ads/VideoAds.h"
#include "platform/packages/character/Vitals.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The game scene with Apple x3 and Wood x2 in the backpack, and the apples put on the hotbar's
// first slot: a shortcut to the backpack's stack, which stays in the backpack.
class HotbarLinkTest : public HandsTest {
public:
    using GamePlayTest::gc;
    using GamePlayTest::run;

    // Leaves the scene with both stacks loaded and the shortcut in hotbar slot 0. The record has
    // to be written before play(), which starts the game that reads it.
    void prepare() {
        engine::Prefs::deleteAll();
        keys::dataInventory.set(R"({"Items":[{"itemID":36,"itemValue":3},{"itemID":45,"itemValue":2}]})");
        play(12);
        gc().GernericFun("Skip");
        gc().ActiveInventoryDlg();
        run(1.0);
        hotbar = GameObject::find("Panel - Hotbar");
        ASSERT_NE(hotbar, nullptr);
        drag(bag(), 0, hotbar, 0);
        ASSERT_THAT(stacks(hotbar), ElementsAre("Apple x3"));
        // The drag must leave the backpack as it was: the apples show in both panels but exist
        // once.
        ASSERT_THAT(backpack(), testing::UnorderedElementsAre("Apple x3", "Wood x2"));
        gc().player().playerVitals->setHungerLevel(50);
    }
    // The occupied slots of `panel` as "NAME xN".
    static std::vector<std::string> stacks(GameObject* panel) {
        std::vector<std::string> out;
        for (GameObject* slot : panel->getComponent<Inventory>()->slots())
            if (const auto item = Inventory::itemOf(slot))
                out.push_back(item->itemName + " x" + std::to_string(item->itemValue));
        return out;
    }
    // Looks the apples up by name at each call, so callers needn't rely on a slot number. Returns
    // -1 when none are left, which must not be passed on as a slot index.
    int appleSlot() const {
        const auto slots = bagInventory().slots();
        for (size_t i = 0; i < slots.size(); ++i)
            if (const auto item = Inventory::itemOf(slots[i]); item && item->itemName == "Apple")
                return static_cast<int>(i);
        return -1;
    }
    // Parses the stored preference afresh at each call, so it shows what was saved and not what
    // the panels hold. A record that can't be parsed gives an empty list.
    static std::vector<std::string> record() {
        std::vector<std::string> out;
        if (const auto items = JsonHelper::FromJson(keys::dataInventory.get()))
            for (const auto& item : *items) out.push_back(item->itemName + " x" + std::to_string(item->itemValue));
        return out;
    }

    GameObject* hotbar = nullptr;
};

TEST_F(HotbarLinkTest, TheShortcutShowsWhatTheBackpacksStackHoldsWhateverTakesFromIt) {
    struct Case {
        const char* name;
        // A plain function pointer can't capture the test, so each action receives the fixture as
        // its argument.
        void (*take)(HotbarLinkTest&);
        std::vector<std::string> hotbarAfter, backpackAfter;
    };
    // Eating takes one unit, so 3 becomes 2 in both panels. Deleting or dropping takes the whole
    // stack, and the shortcut has to go with it.
    const Case cases[] = {
        {"an apple eaten in the backpack",
         [](HotbarLinkTest& t) { t.pressStackThen(t.appleSlot(), &panel_layout::consumeArea); },
         {"Apple x2"},
         {"Apple x2", "Wood x2"}},
        {"the stack deleted in the backpack",
         [](HotbarLinkTest& t) { t.pressStackThen(t.appleSlot(), &panel_layout::deleteArea); },
         {},
         {"Wood x2"}},
        {"the stack dropped from the backpack",
         [](HotbarLinkTest& t) {
             // The stack is pressed first to choose what the drop button acts on.
             t.press(Inventory::itemViewOf(t.bagInventory().slots().at(static_cast<size_t>(t.appleSlot()))));
             t.press(t.gc().backpack().DropItem_Button.get());
             t.run(kFrame);
         },
         {},
         {"Wood x2"}},
        {"an apple eaten from the hotbar", [](HotbarLinkTest& t) { t.rightClick(t.hotbar, 0); },
         {"Apple x2"},
         {"Apple x2", "Wood x2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prepare();
        c.take(*this);
        EXPECT_EQ(stacks(hotbar), c.hotbarAfter);
        EXPECT_THAT(backpack(), testing::UnorderedElementsAreArray(c.backpackAfter));
        EXPECT_THAT(record(), testing::UnorderedElementsAreArray(c.backpackAfter));
    }
}

TEST_F(HotbarLinkTest, TheShortcutGoesWithTheLastUnitOfItsStack) {
    prepare();
    for (int eaten = 0; eaten < 3; ++eaten) {
        // Stops before a missing stack's -1 reaches pressStackThen() as an index.
        ASSERT_GE(appleSlot(), 0) << "after " << eaten << " apples";
        pressStackThen(appleSlot(), &panel_layout::consumeArea);
        gc().player().playerVitals->setHungerLevel(50);
    }
    EXPECT_THAT(stacks(hotbar), IsEmpty()) << "no fourth apple to eat from the hotbar";
    EXPECT_THAT(backpack(), ElementsAre("Wood x2"));
}

TEST_F(HotbarLinkTest, TheShortcutStaysTheStacksOwnInTheBiggerBackpack) {
    prepare();
    // The bigger bag comes with its video watched to the end, closed there.
    engine::VideoAds::setNextOutcome(engine::ShowResult::Finished);
    press(GameObject::find("BiggerBackpack"));
    engine::HouseAds::dismiss();
    run(1.5);
    // bagInventory() asks the player for the inventory at each call, so from here on it reads the
    // bigger bag.
    ASSERT_EQ(bagInventory().slots().size(), 24u);
    ASSERT_THAT(backpack(), testing::UnorderedElementsAre("Apple x3", "Wood x2"));
    int eaten = 0;
    // Six rounds for three apples leave room for a shortcut that outlives its stack to be caught:
    // it would push the count past 3. Normally the fourth round finds the hotbar empty and stops,
    // before rightClick() would fail on the empty slot.
    for (int i = 0; i < 6; ++i) {
        const float before = gc().player().playerVitals->hungerLevel();
        if (stacks(hotbar).empty()) break;
        rightClick(hotbar, 0);
        if (gc().player().playerVitals->hungerLevel() != before) ++eaten;
        // Back to 50 after each round, so that every apple is eaten from the same hunger level and
        // shows as a change.
        gc().player().playerVitals->setHungerLevel(50);
    }
    EXPECT_EQ(eaten, 3) << "three apples, however many taps";
    EXPECT_THAT(stacks(hotbar), IsEmpty());
    EXPECT_THAT(backpack(), ElementsAre("Wood x2"));
    EXPECT_THAT(record(), ElementsAre("Wood x2"));
}

}  // namespace
