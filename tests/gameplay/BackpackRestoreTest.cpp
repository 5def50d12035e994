/*
 * Starts the game scene over a stored backpack and checks that items handed out around the moment
 * of the restore end up both in the live backpack and in the stored record. Preferences carry the
 * state: a test sets the mission, tutorial and bag keys first, then enters the scene, because the
 * scene picks them up as it starts, and then runs frames until the restore has happened. Entering
 * again without clearing the keys stands for a restart. The last test swaps in a real SQLite store
 * and kills a forked child, so that only what reached the disk can come back.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "GamePlayFixture.h"
#include "items/Inventory.h"
#include "items/PlayerInventory.h"
#include "persistence/PrefKeys.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/packages/ads/HouseAds.h"
#include "platform/packages/ads/VideoAds.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The game scene without its world on a slot whose stored backpack holds Wood 3 and Stone 2.
class BackpackRestoreTest : public GamePlayTest {
protected:
    // The record has to be stored before a test calls enter(), since the scene restores its
    // backpack from it shortly after starting.
    void SetUp() override {
        GamePlayTest::SetUp();
        store();
    }
    // Kept apart from SetUp() because a test that wipes the preferences or installs another store
    // has to write the record again.
    static void store() {
        keys::dataInventory.set(R"({"Items":[{"itemID":45,"itemValue":3},{"itemID":43,"itemValue":2}]})");
    }
    // The names and amounts of the stored inventory record's entries.
    static std::vector<std::string> record() {
        // An unreadable record becomes one marker entry, so a comparison fails with a telling text
        // and cannot be mistaken for an empty backpack.
        std::vector<std::string> out;
        const auto items = JsonHelper::FromJson(keys::dataInventory.get());
        if (!items) return {"(unreadable)"};
        for (const auto& item : *items)
            out.push_back(item->itemName + " x" + std::to_string(item->itemValue));
        return out;
    }
};

// ---- grants in the first frame: the start-up apple and the spin prize ----

struct StartCase {
    const char* name;
    int mission;
    bool tutorialDone;
    int spinPrize;  // 0: none pending
    // Stacks in slot order after the first start and after the second one. They differ where a
    // grant repeats.
    std::vector<std::string> first, afterRestart;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class StartUpGrantTest : public BackpackRestoreTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUpGrantTest, JoinsTheStoredBackpackAndStaysAfterARestart) {
    const StartCase& c = GetParam();
    keys::mission.set(c.mission);
    if (c.tutorialDone) keys::tutorial2.set("Yes");
    // The key is left unset when no prize is pending, so the scene starts as it would without a
    // spin.
    if (c.spinPrize) keys::spinValue.set(c.spinPrize);
    enter(kWithoutWorld);
    // The restore comes about half a second after the start, so 1.1 s covers the restore and the
    // grants that must join it.
    run(1.1);
    EXPECT_THAT(backpack(), ElementsAreArray(c.first));
    EXPECT_THAT(record(), ElementsAreArray(c.first));

    // A restart, a reload after the mission-1 end point or after a death: the scene is built again.
    enter(kWithoutWorld);
    // The preferences were not reset in between, so this start restores what the first one wrote,
    // and a grant made twice shows as a higher amount.
    run(1.1);
    EXPECT_THAT(backpack(), ElementsAreArray(c.afterRestart));
    EXPECT_THAT(record(), ElementsAreArray(c.afterRestart));
}

// Prize 4 adds one wood, 3 + 1 = 4, and the second start adds no more. Prize 1 adds an apple to
// the tutorial's own, which gives 2; after the restart only the tutorial's apple comes again,
// which gives 3.
INSTANTIATE_TEST_SUITE_P(Grants, StartUpGrantTest,
                         ::testing::Values(
                             // Every start without the tutorial's second stage hands the apple again.
                             StartCase{"theTutorialApple",
                                       2,
                                       false,
                                       0,
                                       {"Wood x3", "Stone x2", "Apple x1"},
                                       {"Wood x3", "Stone x2", "Apple x2"}},
                             StartCase{"theTutorialAppleAtMission1",
                                       1,
                                       false,
                                       0,
                                       {"Wood x3", "Stone x2", "Apple x1"},
                                       {"Wood x3", "Stone x2", "Apple x2"}},
                             StartCase{
                                 "aSpinPrize", 10, true, 4, {"Wood x4", "Stone x2"}, {"Wood x4", "Stone x2"}},
                             StartCase{"aSpinPrizeAndTheApple",
                                       2,
                                       false,
                                       1,
                                       {"Wood x3", "Stone x2", "Apple x2"},
                                       {"Wood x3", "Stone x2", "Apple x3"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BackpackRestoreTest, AGrantInTheFrameOfTheBagSwitchJoinsTheBackpack) {
    keys::mission.set(10);
    keys::tutorial2.set("Yes");
    engine::VideoAds::reset();
    enter(kWithoutWorld);
    run(1.1);  // restored, and the video ad SDK has its first video
    ASSERT_THAT(backpack(), ElementsAre("Wood x3", "Stone x2"));
    engine::VideoAds::setNextOutcome(engine::ShowResult::Finished);
    ASSERT_TRUE(gc().callOperation("BagPackIncrease", {}));
    // Closing the ad makes the switch within this call. No frame runs between it and the grant
    // below, so the apple arrives while the old bag's contents are still being carried over.
    engine::HouseAds::dismiss();  // closed with the video watched: the bag switches now
    ASSERT_EQ(gc().backpack().InventoryPannel.get(), gc().backpack().Inventories[1].get());
    gc().additeminventory(36, 1);
    EXPECT_THAT(backpack(), ElementsAre("Wood x3", "Stone x2", "Apple x1"));
    // Checked again a second later, because a late copy or restore could still drop the apple or
    // double it.
    run(1.0);
    EXPECT_THAT(backpack(), ElementsAre("Wood x3", "Stone x2", "Apple x1"));
    EXPECT_THAT(record(), ElementsAre("Wood x3", "Stone x2", "Apple x1"));
}

// ---- an out-of-range bag level ----

TEST_F(BackpackRestoreTest, AnUnknownBagLevelUsesTheSmallBagEverywhere) {
    for (int level : {0, 3, -1}) {
        SCOPED_TRACE(level);
        // The previous pass left two apples in the record, so the preferences are wiped and the
        // record stored anew; the other order would erase the fresh record.
        engine::Prefs::deleteAll();
        store();
        keys::mission.set(10);
        keys::tutorial2.set("Yes");
        keys::bagPack.set(level);
        enter(kWithoutWorld);
        run(0.6);
        GameController& c = gc();
        // Three places refer to the bag in use: the backpack panel, the player's component and the
        // player's inventory. They must agree, or items would be added to one bag and read from
        // another.
        auto* player = c.player().PlayerObj->getComponent<PlayerInventory>();
        EXPECT_EQ(c.backpack().InventoryPannel.get(), c.backpack().Inventories[0].get());
        EXPECT_EQ(player->inventory.get(), c.backpack().Inventories[0].get());
        EXPECT_EQ(c.player()._inventory.get(), c.backpack().Inventories[0]->getComponent<Inventory>());
        c.additeminventory(36, 2);
        EXPECT_THAT(record(), ElementsAre("Wood x3", "Stone x2", "Apple x2")) << "record writes keep working";
    }
}

// ---- the record write is on disk at once ----

TEST_F(BackpackRestoreTest, AGrantSurvivesAKillBeforeTheStoreFlushesByItself) {
    engine::Prefs::install(std::make_unique<engine::SqlitePreferenceStore>(dataDir.path()));
    store();
    keys::mission.set(10);
    keys::tutorial2.set("Yes");
    // The store is flushed and closed before the fork, because an SQLite connection must not be
    // carried into a child process. Parent and child each open their own.
    engine::Prefs::flush();
    engine::Prefs::shutdown();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        engine::Prefs::install(std::make_unique<engine::SqlitePreferenceStore>(dataDir.path()));
        enter(kWithoutWorld);
        run(0.6);
        // The restored 3 wood plus 60 make 63, which the final check finds as stacks of 13 and 50.
        gc().additeminventory(45, 60);
        ::raise(SIGKILL);  // no shutdown, no pending saves, no periodic flush
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Only death by SIGKILL counts: a child that crashed or exited in another way would not have
    // tested the write. Waiting also ensures that the child is gone before the database is opened
    // again.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    engine::Prefs::install(std::make_unique<engine::SqlitePreferenceStore>(dataDir.path()));
    enter(kWithoutWorld);
    run(0.6);
    EXPECT_THAT(backpack(), ElementsAre("Wood x13", "Stone x2", "Wood x50"));
}

}  // namespace
