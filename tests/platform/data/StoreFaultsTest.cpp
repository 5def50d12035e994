#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/data/FaultyVfs.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePreferenceStore;
using Fault = FaultyVfs::Fault;

constexpr int kOldKeys = 8;
const std::string kBulk(5000, 'b');  // spans pages, so a flush writes several frames

// A store saved before the faults: the game the player already has.
void saveOldGame(const fs::path& dir) {
    SqlitePreferenceStore store(dir);
    for (int i = 0; i < kOldKeys; ++i) store.setInt("Old" + std::to_string(i), i);
    store.setString("OldBulk", kBulk);
}

// What one run of the store did, to be checked against the next start.
struct FaultyRun {
    bool firstFlushed = false;
    bool secondFlushed = false;
};

// Opens the store (its start-up check), then makes two flushes of changes.
FaultyRun playUnderFaults(const fs::path& dir, SqlitePreferenceStore*& out, FaultyVfs& vfs) {
    FaultyRun run;
    vfs.setPhase("start-up");
    auto* store = new SqlitePreferenceStore(dir);
    out = store;
    vfs.setPhase("flush");
    store->setInt("New", 1);
    store->setString("NewBulk", kBulk + "1");
    run.firstFlushed = store->flush();
    store->deleteKey("Old3");
    store->setInt("Old4", 44);
    store->setString("OldBulk", kBulk + "2");
    run.secondFlushed = store->flush();
    return run;
}

bool anythingMovedAside(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos || name.find(".replaced-") != std::string::npos)
            return true;
    }
    return false;
}

// The next start holds the old game and every change whose flush said it was saved.
void expectNextStartHolds(const fs::path& dir, const FaultyRun& run, bool everything) {
    SqlitePreferenceStore next(dir);
    for (int i = 0; i < kOldKeys; ++i) {
        if (i == 3 || i == 4) continue;
        EXPECT_EQ(next.getInt("Old" + std::to_string(i), -1), i);
    }
    if (run.firstFlushed || everything) {
        EXPECT_EQ(next.getInt("New"), 1);
        EXPECT_EQ(next.getString("NewBulk"), kBulk + "1");
    }
    if (run.secondFlushed || everything) {
        EXPECT_FALSE(next.hasKey("Old3"));
        EXPECT_EQ(next.getInt("Old4"), 44);
        EXPECT_EQ(next.getString("OldBulk"), kBulk + "2");
    } else if (!run.firstFlushed) {
        // Nothing was saved: the old game is there as it was.
        EXPECT_EQ(next.getInt("Old3", -1), 3);
        EXPECT_EQ(next.getInt("Old4", -1), 4);
    }
}

// Every file operation that a fault can hit, in the start-up check and in each flush, fails once
// and then for good: the store reports the failed flushes, moves no healthy file aside, loses nothing
// that a flush reported saved, and saves everything once the disk is sound again.
TEST(StoreFaultsTest, EveryFailurePointOfStartUpAndFlushLosesNothingSaved) {
    FaultyVfs vfs;
    engine::LogCapture log;  // the faults are logged by the hundred
    int runs = 0;
    for (const Fault fault : FaultyVfs::kFaults) {
        int points = 0;
        {
            support::TempDir dir;
            saveOldGame(dir.path());
            vfs.count(fault);
            SqlitePreferenceStore* store = nullptr;
            playUnderFaults(dir.path(), store, vfs);
            points = vfs.counted();
            vfs.disarm();
            delete store;
            std::cout << FaultyVfs::name(fault) << ": " << points << " failure points";
            for (const auto& [where, n] : vfs.points()) std::cout << ", " << where << " " << n;
            std::cout << '\n';
        }
        ASSERT_GT(points, 0) << FaultyVfs::name(fault) << " hits nothing";
        for (int at = 0; at < points; ++at) {
            for (const bool lasting : {false, true}) {
                SCOPED_TRACE(std::string(FaultyVfs::name(fault)) + " at point " + std::to_string(at) +
                             (lasting ? " and every later one" : " once"));
                support::TempDir dir;
                saveOldGame(dir.path());
                log.clear();
                vfs.arm(fault, at, lasting);
                SqlitePreferenceStore* store = nullptr;
                const FaultyRun run = playUnderFaults(dir.path(), store, vfs);
                vfs.disarm();
                ++runs;
                EXPECT_GT(vfs.failed(), 0);
                EXPECT_FALSE(anythingMovedAside(dir.path()))
                    << "a healthy file was moved aside: " << ::testing::PrintToString(log.lines());
                // As if the game were killed now (the faulty store is still open, unflushed).
                expectNextStartHolds(dir.path(), run, false);
                // The store kept trying: with the disk sound again its next flush saves everything.
                EXPECT_TRUE(store->flush()) << store->lastFlushError();
                delete store;
                expectNextStartHolds(dir.path(), run, true);
                EXPECT_FALSE(anythingMovedAside(dir.path()));
                if (HasFailure()) return;
            }
        }
    }
    std::cout << runs << " runs under faults\n";
}

// Closing the store checkpoints its log into prefs.db and removes the log: a fault at any point of
// that loses nothing that was flushed and moves nothing aside.
TEST(StoreFaultsTest, EveryFailurePointOfClosingKeepsWhatWasSaved) {
    FaultyVfs vfs;
    engine::LogCapture log;
    const auto flushedGame = [](const fs::path& dir) {
        saveOldGame(dir);
        auto store = std::make_unique<SqlitePreferenceStore>(dir);
        store->setInt("New", 1);
        store->setString("NewBulk", kBulk + "1");
        if (!store->flush()) ADD_FAILURE() << "the flush before the faults failed";
        return store;
    };
    for (const Fault fault : FaultyVfs::kFaults) {
        int points = 0;
        {
            support::TempDir dir;
            auto store = flushedGame(dir.path());
            vfs.setPhase("close");
            vfs.count(fault);
            store.reset();
            points = vfs.counted();
            vfs.disarm();
            std::cout << FaultyVfs::name(fault) << ": " << points << " failure points";
            for (const auto& [where, n] : vfs.points()) std::cout << ", " << where << " " << n;
            std::cout << '\n';
        }
        for (int at = 0; at < points; ++at) {
            for (const bool lasting : {false, true}) {
                SCOPED_TRACE(std::string(FaultyVfs::name(fault)) + " at closing point " + std::to_string(at) +
                             (lasting ? " and every later one" : " once"));
                support::TempDir dir;
                auto store = flushedGame(dir.path());
                vfs.arm(fault, at, lasting);
                store.reset();
                vfs.disarm();
                EXPECT_FALSE(anythingMovedAside(dir.path()));
                SqlitePreferenceStore next(dir.path());
                EXPECT_EQ(next.getInt("New"), 1);
                EXPECT_EQ(next.getString("NewBulk"), kBulk + "1");
                for (int i = 0; i < kOldKeys; ++i) EXPECT_EQ(next.getInt("Old" + std::to_string(i), -1), i);
                if (HasFailure()) return;
            }
        }
    }
}

}  // namespace
