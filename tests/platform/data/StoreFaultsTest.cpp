#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/data/DataFolderLock.h"
#include "platform/data/FaultyDisk.h"
#include "platform/data/OldGames.h"
#include "platform/data/RefusingDisk.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/data/StoreRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePreferenceStore;
using Fault = FaultyDisk::Fault;
using storerun::expectNextStartHolds;

// Opens the store (its start-up check), then makes two flushes of changes.
storerun::Flushed playUnderFaults(const fs::path& dir, SqlitePreferenceStore*& out, FaultyDisk& disk) {
    storerun::Flushed run;
    disk.setPhase("start-up");
    auto* store = new SqlitePreferenceStore(dir);
    out = store;
    disk.setPhase("flush");
    storerun::firstChanges(*store);
    run.first = store->flush();
    storerun::secondChanges(*store);
    run.second = store->flush();
    return run;
}

void printPoints(Fault fault, const std::string& where, const FaultyDisk& disk) {
    std::cout << FaultyDisk::name(fault) << ", " << where << ": " << disk.counted() << " failure points";
    for (const auto& [phase, n] : disk.points()) std::cout << ", " << phase << " " << n;
    std::cout << '\n';
}

// Every file operation that a fault can hit, SQLite's and the store's own, in the start-up check
// (a rebuild included) and in each flush, fails once and then for good: the store reports the failed
// flushes, moves no healthy file aside, loses nothing that a flush reported saved, keeps the old
// file of a rebuild whole with its log, and saves everything once the disk is sound again.
TEST(StoreFaultsTest, EveryFailurePointOfStartUpAndFlushLosesNothingSaved) {
    FaultyDisk disk;
    engine::LogCapture log;  // the faults are logged by the hundred
    int runs = 0;
    for (const Fault fault : FaultyDisk::kFaults) {
        int pointsOfFault = 0;
        for (const oldgames::OldGame& game : oldgames::kGames) {
            int points = 0;
            {
                support::TempDir dir;
                if (game.save) game.save(dir.path());
                disk.count(fault);
                SqlitePreferenceStore* store = nullptr;
                playUnderFaults(dir.path(), store, disk);
                points = disk.counted();
                disk.disarm();
                delete store;
                printPoints(fault, game.name, disk);
            }
            pointsOfFault += points;
            for (int at = 0; at < points; ++at) {
                for (const bool lasting : {false, true}) {
                    SCOPED_TRACE(std::string(game.name) + ", " + FaultyDisk::name(fault) + " at point " +
                                 std::to_string(at) + (lasting ? " and every later one" : " once"));
                    support::TempDir dir;
                    if (game.save) game.save(dir.path());
                    log.clear();
                    disk.arm(fault, at, lasting);
                    SqlitePreferenceStore* store = nullptr;
                    const storerun::Flushed run = playUnderFaults(dir.path(), store, disk);
                    disk.disarm();
                    ++runs;
                    EXPECT_GT(disk.failed(), 0);
                    SCOPED_TRACE("first failed: " + disk.firstFailed());
                    EXPECT_EQ(oldgames::damagedFiles(dir.path()), "")
                        << "a healthy file was moved aside: " << ::testing::PrintToString(log.lines());
                    // As if the game were killed now (the faulty store is still open, unflushed).
                    expectNextStartHolds(dir.path(), storerun::statesOfTheRun(game), run, false);
                    // The store kept trying: with the disk sound again its next flush saves everything.
                    EXPECT_TRUE(store->flush()) << store->lastFlushError();
                    delete store;
                    expectNextStartHolds(dir.path(), storerun::statesOfTheRun(game), run, true);
                    EXPECT_EQ(oldgames::damagedFiles(dir.path()), "");
                    EXPECT_EQ(oldgames::unfinishedRebuilds(dir.path()), "");
                    game.expectKept(dir.path());
                    if (HasFailure()) return;
                }
            }
        }
        EXPECT_GT(pointsOfFault, 0) << FaultyDisk::name(fault) << " hits nothing";
    }
    std::cout << runs << " runs under faults\n";
}

// Closing the store checkpoints its log into prefs.db and removes the log: a fault at any point of
// that loses nothing that was flushed and moves nothing aside.
TEST(StoreFaultsTest, EveryFailurePointOfClosingKeepsWhatWasSaved) {
    FaultyDisk disk;
    engine::LogCapture log;
    const auto flushedGame = [](const fs::path& dir) {
        oldgames::saveHealthy(dir);
        auto store = std::make_unique<SqlitePreferenceStore>(dir);
        store->setInt("New", 1);
        store->setString("NewBulk", oldgames::kBulk + "1");
        if (!store->flush()) ADD_FAILURE() << "the flush before the faults failed";
        return store;
    };
    for (const Fault fault : FaultyDisk::kFaults) {
        int points = 0;
        {
            support::TempDir dir;
            auto store = flushedGame(dir.path());
            disk.setPhase("close");
            disk.count(fault);
            store.reset();
            points = disk.counted();
            disk.disarm();
            printPoints(fault, "closing", disk);
        }
        for (int at = 0; at < points; ++at) {
            for (const bool lasting : {false, true}) {
                SCOPED_TRACE(std::string(FaultyDisk::name(fault)) + " at closing point " +
                             std::to_string(at) + (lasting ? " and every later one" : " once"));
                support::TempDir dir;
                auto store = flushedGame(dir.path());
                disk.arm(fault, at, lasting);
                store.reset();
                disk.disarm();
                EXPECT_EQ(oldgames::damagedFiles(dir.path()), "");
                SqlitePreferenceStore next(dir.path());
                EXPECT_EQ(next.getInt("New"), 1);
                EXPECT_EQ(next.getString("NewBulk"), oldgames::kBulk + "1");
                for (int i = 0; i < oldgames::kKeys; ++i)
                    EXPECT_EQ(next.getInt("Old" + std::to_string(i), -1), i);
                if (HasFailure()) return;
            }
        }
    }
}

// A fault at any point of moving a damaged file aside, with its log, and of the flush after leaves
// the damaged file and its log kept together as they were, and a sound next start holds what a
// flush said it saved.
TEST(StoreFaultsTest, EveryFailurePointOfMovingADamagedFileAsideKeepsItWithItsLog) {
    FaultyDisk disk;
    engine::LogCapture log;
    const auto play = [](const fs::path& dir) {
        SqlitePreferenceStore store(dir);
        store.setInt("New", 1);
        return store.flush();
    };
    for (const Fault fault : FaultyDisk::kFaults) {
        int points = 0;
        {
            support::TempDir dir;
            oldgames::saveDamagedWithLog(dir.path());
            disk.setPhase("start-up and flush");
            disk.count(fault);
            play(dir.path());
            points = disk.counted();
            disk.disarm();
            printPoints(fault, "moving a damaged file aside", disk);
        }
        for (int at = 0; at < points; ++at) {
            for (const bool lasting : {false, true}) {
                SCOPED_TRACE(std::string(FaultyDisk::name(fault)) + " at point " + std::to_string(at) +
                             (lasting ? " and every later one" : " once"));
                support::TempDir dir;
                oldgames::saveDamagedWithLog(dir.path());
                const std::map<std::string, std::string> before = oldgames::filesIn(dir.path());
                disk.arm(fault, at, lasting);
                const bool flushed = play(dir.path());
                disk.disarm();
                EXPECT_GT(disk.failed(), 0);
                SCOPED_TRACE("first failed: " + disk.firstFailed());
                {
                    SqlitePreferenceStore next(dir.path());
                    if (flushed) {
                        EXPECT_EQ(next.getInt("New", -1), 1);
                    }
                    next.setInt("After", 2);
                    EXPECT_TRUE(next.flush()) << next.lastFlushError();
                }
                oldgames::expectKeptWithItsLog(dir.path(), before);
                if (HasFailure()) return;
            }
        }
    }
}

// A fault at any point of claiming the data folder never locks the game out of a free folder, and
// never lets a second game in unnoticed: either the folder is claimed, or it is reported in use, or
// a warning says that another game would not be noticed.
TEST(StoreFaultsTest, EveryFailurePointOfClaimingTheFolderIsReported) {
    FaultyDisk disk;
    engine::LogCapture log;
    constexpr const char* kUnnoticed = "another game on this folder would not be noticed";
    struct Case {
        const char* name;
        bool heldByAnother;
        bool lockFileThere;
    };
    const Case cases[] = {
        {"a folder used for the first time", false, false},
        {"a folder used before", false, true},
        {"a folder another game holds", true, true},
    };
    for (const Fault fault : FaultyDisk::kFaults) {
        for (const Case& c : cases) {
            // The folder as the case has it, with the other game's claim while it holds it.
            const auto prepare = [&](const fs::path& dir) {
                std::string error;
                std::optional<engine::DataFolderLock> other;
                if (c.lockFileThere) other = engine::DataFolderLock::claim(dir, error);
                if (!c.heldByAnother) other.reset();
                return other;
            };
            int points = 0;
            {
                support::TempDir dir;
                const auto other = prepare(dir.path());
                std::string error;
                disk.count(fault);
                const auto claimed = engine::DataFolderLock::claim(dir.path(), error);
                points = disk.counted();
                disk.disarm();
                printPoints(fault, c.name, disk);
            }
            for (int at = 0; at < points; ++at) {
                SCOPED_TRACE(std::string(c.name) + ", " + FaultyDisk::name(fault) + " at point " +
                             std::to_string(at));
                support::TempDir dir;
                const auto other = prepare(dir.path());
                log.clear();
                std::string error;
                disk.arm(fault, at, false);
                std::optional<engine::DataFolderLock> claimed =
                    engine::DataFolderLock::claim(dir.path(), error);
                disk.disarm();
                EXPECT_GT(disk.failed(), 0);
                const bool warned = log.contains(kUnnoticed);
                if (c.heldByAnother) {
                    EXPECT_TRUE(!claimed ? error.find("in use") != std::string::npos : warned)
                        << "a second game came in unnoticed";
                    continue;
                }
                ASSERT_TRUE(claimed.has_value()) << "a free folder was refused: " << error;
                std::string second;
                const bool lockedOut = !engine::DataFolderLock::claim(dir.path(), second).has_value();
                EXPECT_TRUE(lockedOut || warned) << "the folder was left unclaimed without a word";
            }
        }
    }
}

// A damaged log that cannot be read, or of which no copy can be kept, is not handed to SQLite, which
// would drop it: the file stays unwritten, the flush says why, and once the disk is sound the next
// flush keeps the log and saves everything.
TEST(StoreFaultsTest, ADamagedLogThatCannotBeReadOrCopiedKeepsTheFileUnwrittenUntilItCanBe) {
    struct Case {
        const char* name;
        std::optional<RefusingDisk::Refusal> RefusingDisk::*call;
        RefusingDisk::Refusal refusal;
        const char* cause;
    };
    const Case cases[] = {
        {"a log that cannot be read", &RefusingDisk::reading, {"prefs.db-wal", EIO}, "cannot be read"},
        {"a log that cannot be copied",
         &RefusingDisk::create,
         {"-wal.copying-", ENOSPC},
         "no copy of it could be kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        oldgames::saveWithDamagedLog(dir.path());
        engine::LogCapture log;
        RefusingDisk disk;
        disk.*c.call = c.refusal;
        SqlitePreferenceStore store(dir.path());
        store.setInt("New", 1);
        EXPECT_FALSE(store.flush());
        EXPECT_NE(store.lastFlushError().find(c.cause), std::string::npos) << store.lastFlushError();
        EXPECT_EQ(oldgames::filesIn(dir.path()).at("prefs.db-wal"), oldgames::kDamagedLog)
            << "the damaged log was handed to SQLite";

        disk.heal();
        EXPECT_TRUE(store.flush()) << store.lastFlushError();
        oldgames::expectDamagedLogKept(dir.path());
        SqlitePreferenceStore next(dir.path());
        EXPECT_EQ(next.getInt("New", -1), 1);
        EXPECT_EQ(next.getInt("Old7", -1), 7);
    }
}

}  // namespace
