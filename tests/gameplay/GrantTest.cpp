/*
 * Grants items by id and amount through additeminventory and compares the backpack's stacks, the
 * saved record, the notification and the log with what is expected. GrantTest enters the scene
 * once per test, and fill() can prepare the slots beforehand. The last test takes the plain
 * fixture instead, because it enters the scene anew for each of its cases.
 */
#include <gmock/gmock.h>

#include "GamePlayFixture.h"
#include "items/ItemOnObject.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Log.h"

namespace {

using testing::ElementsAre;

// The game scene without its world at mission 10 with an empty small backpack (4 × 3 slots),
// restored and settled.
class GrantTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        keys::mission.set(10);
        keys::tutorial2.set("Yes");
        enter(kWithoutWorld);
        run(0.6);
        inventory = gc().player()._inventory.get();
        ASSERT_NE(inventory, nullptr);
    }
    // Places stacks of (id, amount) into the first free slots, without a record write.
    void fill(std::initializer_list<std::pair<int, int>> stacks) {
        // Each stack is added with one unit and its amount written over that, so the grant under
        // test has no part in the set-up. A failed assertion leaves this helper but not the
        // calling test, which therefore counts the stacks itself.
        for (const auto& [id, amount] : stacks) {
            engine::GameObject* view = inventory->addItemToInventory(id, 1);
            ASSERT_NE(view, nullptr);
            view->getComponent<ItemOnObject>()->item->itemValue = amount;
        }
        inventory->updateItemList();
    }
    Inventory* inventory = nullptr;
};

TEST_F(GrantTest, GrantingStacksOntoAStackWithRoomElseStartsANewStack) {
    gc().additeminventory(45, 2);
    gc().additeminventory(45, 3);
    EXPECT_THAT(backpack(), ElementsAre("Wood x5"));
    // 5 + 46 = 51 is more than one stack takes, so all 46 start a new stack and the first is not
    // topped up to its limit.
    gc().additeminventory(45, 46);
    EXPECT_THAT(backpack(), ElementsAre("Wood x5", "Wood x46")) << "the whole amount must fit one stack";
    EXPECT_NE(keys::dataInventory.get().find("Wood"), std::string::npos) << "the record follows the grant";
}

TEST_F(GrantTest, AFullBackpackLosesTheGrantAndSaysSo) {
    // One wood, ten of id 43 and one apple stack make 12, a full bag. The apples go last so that
    // back() finds them.
    fill({{45, 20},
          {43, 1},
          {43, 1},
          {43, 1},
          {43, 1},
          {43, 1},
          {43, 1},
          {43, 1},
          {43, 1},
          {43, 1},
          {43, 1},
          {36, 3}});
    ASSERT_EQ(backpack().size(), 12u);
    gc().additeminventory(40, 1);
    EXPECT_EQ(backpack().size(), 12u);
    EXPECT_TRUE(shown(gc().dialogs().ItemCraftNotificationdlg));
    EXPECT_EQ(gc().dialogs().NotifcationTitleText->text, "注意");
    EXPECT_EQ(gc().dialogs().NotifcationText->text, "背包已满！");
    // Waiting past the 2 s also clears the notification, so the check after the apple grant can't
    // see this one.
    run(2.1);
    EXPECT_FALSE(shown(gc().dialogs().ItemCraftNotificationdlg)) << "the notification closes 2 s later";

    gc().additeminventory(36, 2);
    EXPECT_EQ(backpack().back(), "Apple x5") << "a stack with room still takes it";
    EXPECT_FALSE(shown(gc().dialogs().ItemCraftNotificationdlg));
}

TEST_F(GrantTest, BadGrantsAreLoggedAndAddNothing) {
    engine::LogCapture log;
    gc().additeminventory(9999, 1);
    gc().additeminventory(45, 0);
    EXPECT_TRUE(backpack().empty());
    EXPECT_TRUE(log.contains("unknown item id 9999"));
    EXPECT_TRUE(log.contains("no amount"));
}

TEST_F(GamePlayTest, TheMusicSwitchDecidesTheBirdsFromMission5On) {
    struct Case {
        int mission;
        int sound;
        bool birds;
    };
    for (const Case& m : {Case{5, 0, true}, Case{5, 1, false}, Case{3, 0, false}}) {
        SCOPED_TRACE(m.mission * 10 + m.sound);
        // Wipes what the previous case stored before its own mission and sound are set.
        engine::Prefs::deleteAll();
        keys::mission.set(m.mission);
        keys::tutorial2.set("Yes");
        keys::sound.set(m.sound);
        enter(kWithoutWorld);
        EXPECT_EQ(shown(gc().world().AudioBirdVoice), m.birds);
    }
}

}  // namespace
