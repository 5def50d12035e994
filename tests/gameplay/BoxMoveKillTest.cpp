#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "HandsFixture.h"
#include "items/Inventory.h"
#include "persistence/PrefKeys.h"
#include "platform/data/SqlitePreferenceStore.h"

namespace {

using Units = std::map<int, int>;  // units by item id

// The units of every item over the stored backpack and storage box of slot 1, as a restart reads
// them from prefs.db in `folder`.
Units storedUnits(const std::filesystem::path& folder) {
    engine::SqlitePreferenceStore store(folder);
    Units units;
    for (const auto* key : {&keys::dataInventory, &keys::dataStorage})
        if (const auto items = JsonHelper::FromJson(store.getString(key->nameFor(1))))
            for (const auto& item : *items) units[item->itemID] += item->itemValue;
    return units;
}

// The game on a real store in the data folder, killed with SIGKILL at random moments while the
// player drags stacks between the backpack and the open storage box, and started again each time
// from what the kill left: no unit is ever lost or doubled.
class BoxMoveKillTest : public HandsTest {
protected:
    // In a child: starts the game from the data folder, opens the box, reports on `ready`, then
    // moves stacks between the backpack and the box until it is killed.
    [[noreturn]] void moveUntilKilled(int ready, unsigned seed) {
        engine::Prefs::install(std::make_unique<engine::SqlitePreferenceStore>(dataDir.path()));
        enter(kWithoutWorld);
        run(1.0);
        gc().GernericFun("Skip");
        gc().ActiveInventoryDlg();
        openBox();
        if (::write(ready, "r", 1) != 1) ::_exit(3);
        std::mt19937 random(seed);
        GameObject* panels[] = {bag(), box()};
        for (;;) {
            const int from = static_cast<int>(random() % 2);
            Inventory* source = panels[from]->getComponent<Inventory>();
            Inventory* target = panels[1 - from]->getComponent<Inventory>();
            const int slot = static_cast<int>(random() % source->slots().size());
            if (Inventory::itemViewOf(source->slots()[static_cast<size_t>(slot)]))
                drag(panels[from], slot, panels[1 - from], static_cast<int>(random() % target->slots().size()));
            run(kFrame);
        }
    }
};

TEST_F(BoxMoveKillTest, TwoHundredKillsLoseAndDoubleNothing) {
    engine::Prefs::install(std::make_unique<engine::SqlitePreferenceStore>(dataDir.path()));
    keys::mission.set(12);
    keys::tutorial1.set("Yes");
    keys::tutorial2.set("Yes");
    keys::storagebox.set("Done");
    keys::dataInventory.set(R"({"Items":[{"itemID":45,"itemValue":9},{"itemID":43,"itemValue":4},)"
                            R"({"itemID":40,"itemValue":3},{"itemID":38,"itemValue":7}]})");
    keys::dataStorage.set(R"({"Items":[{"itemID":40,"itemValue":4},{"itemID":42,"itemValue":2}]})");
    engine::Prefs::shutdown();
    const Units start = storedUnits(dataDir.path());
    ASSERT_EQ(start, (Units{{38, 7}, {40, 7}, {42, 2}, {43, 4}, {45, 9}}));

    constexpr int kKills = 200;
    std::mt19937 random(20);
    int lost = 0, doubled = 0, killsLosing = 0, killsDoubling = 0, moved = 0;
    Units last = start;
    for (int kill = 0; kill < kKills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            moveUntilKilled(pipeFds[1], static_cast<unsigned>(random()));
        }
        ::close(pipeFds[1]);
        pollfd ready{pipeFds[0], POLLIN, 0};
        const bool started = ::poll(&ready, 1, 20000) == 1;
        ::close(pipeFds[0]);
        // Anywhere in the moves: within a drag, between a drag's writes, within SQLite's commit.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 60000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(started) << "kill " << kill << ": the game did not start";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill << ": " << status;

        // What this kill lost or doubled, against what the kill before it left.
        Units now = storedUnits(dataDir.path());
        for (const auto& [id, units] : last) now.try_emplace(id, 0);
        int lostNow = 0, doubledNow = 0;
        for (const auto& [id, held] : now) {
            const int units = last.contains(id) ? last.at(id) : 0;
            lostNow += std::max(0, units - held);
            doubledNow += std::max(0, held - units);
        }
        lost += lostNow;
        doubled += doubledNow;
        killsLosing += lostNow > 0;
        killsDoubling += doubledNow > 0;
        last = now;
        moved += engine::SqlitePreferenceStore(dataDir.path()).getString(keys::dataStorage.nameFor(1)) !=
                 R"({"Items":[{"itemID":40,"itemValue":4},{"itemID":42,"itemValue":2}]})";
    }
    std::cout << kKills << " kills while moving stacks between the backpack and the box: " << killsLosing
              << " lost units (" << lost << " in all), " << killsDoubling << " doubled some (" << doubled
              << " in all)\n";
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(doubled, 0);
    EXPECT_GT(moved, kKills / 2) << "the kills came before most moves were stored";
}

}  // namespace
