#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/data/FaultyDisk.h"
#include "platform/data/ForkReporting.h"
#include "platform/data/OldGames.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using engine::SqlitePreferenceStore;

// Sets and flushes keys until killed, writing "KEY VALUE" to `out` after each flush has returned.
[[noreturn]] void writeUntilKilled(const fs::path& dir, int out) {
    engine::SqlitePreferenceStore store(dir);
    const std::string bulk(3000, 'b');
    for (int i = 0;; ++i) {
        const std::string key = "key" + std::to_string(i);
        store.setInt(key, i * 7);
        store.setString("Bulk" + std::to_string(i % 40), bulk + std::to_string(i));  // grows the log
        if (i % 10 == 9) store.deleteKey("Bulk" + std::to_string((i + 20) % 40));
        store.flush();
        const std::string line = key + " " + std::to_string(i * 7) + "\n";
        if (::write(out, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(3);
    }
}

void readAvailable(int fd, std::string& into, int timeoutMs) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) <= 0) return;
    char buffer[4096];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) into.append(buffer, static_cast<size_t>(n));
}

// PRAGMA integrity_check as the sqlite3 shell runs it: on a writing connection, so that a journal
// left by the kill is rolled back first, as SQLite does for any program opening the file.
std::string integrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            db, "PRAGMA integrity_check",
            [](void* out, int, char** values, char**) {
                *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
                return 0;
            },
            &result, nullptr);
    }
    sqlite3_close(db);
    return result;
}

TEST(PrefsCrashTest, KillingTheWriterAnyMomentLosesNoFlushedKey) {
    const unsigned seed = std::random_device()();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    size_t flushedInAllRounds = 0;
    for (int baseMs : {0, 2, 10, 40, 120, 300, 600}) {
        const int delayMs = baseMs + static_cast<int>(random() % 15);
        SCOPED_TRACE("killed after " + std::to_string(delayMs) + " ms");
        support::TempDir dir;
        int reports = -1;
        const pid_t child = forkReporting(reports, [&](int out) { writeUntilKilled(dir.path(), out); });
        ASSERT_GE(child, 0);

        std::string reported;
        const auto deadline = Clock::now() + std::chrono::milliseconds(delayMs);
        for (auto now = Clock::now(); now < deadline; now = Clock::now())
            readAvailable(
                reports, reported,
                static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count()));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself: " << status;
        for (size_t before = reported.size() + 1; before != reported.size();) {
            before = reported.size();
            readAvailable(reports, reported, 0);
        }
        ::close(reports);

        // Only whole lines were reported after a flush returned.
        std::map<std::string, int> flushed;
        std::istringstream lines(reported.substr(0, reported.rfind('\n') + 1));
        for (std::string key; lines >> key;) lines >> flushed[key];
        flushedInAllRounds += flushed.size();
        if (!fs::exists(dir / "prefs.db")) {
            EXPECT_TRUE(flushed.empty());
            continue;
        }
        EXPECT_EQ(integrityCheck(dir / "prefs.db"), "ok");
        engine::SqlitePreferenceStore store(dir.path());
        for (const auto& [key, value] : flushed) EXPECT_EQ(store.getInt(key, -1), value) << key;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.db.damaged")) << entry.path();
    }
    // A slow disk may leave the early rounds without a finished flush, but not all of them.
    EXPECT_GT(flushedInAllRounds, 0u) << "no round saw a flush return, so nothing was checked";
}

// A kill in the middle of the file's first write (before it is switched to a write-ahead log) leaves
// a hot rollback journal; opening the store replays it like any SQLite program instead of calling
// the file damaged.
TEST(PrefsCrashTest, AJournalLeftByAKillIsRolledBackNotMovedAside) {
    support::TempDir dir;
    const fs::path file = dir / "prefs.db";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(file.c_str(), &db);
        sqlite3_exec(db,
                     "PRAGMA cache_size = 1; BEGIN; CREATE TABLE filler (x BLOB);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                     " INSERT INTO filler SELECT randomblob(512) FROM n;",
                     nullptr, nullptr, nullptr);
        ::raise(SIGKILL);  // dies with the transaction half written
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    ASSERT_TRUE(fs::exists(dir / "prefs.db-journal")) << "the kill should leave a hot journal";

    engine::LogCapture log;
    {
        engine::SqlitePreferenceStore store(dir.path());
        store.setInt("After", 3);
        store.flush();
    }
    EXPECT_FALSE(log.contains("cannot be used")) << "a journal to replay is no damage";
    for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("prefs.db.damaged")) << entry.path();
    engine::SqlitePreferenceStore reopened(dir.path());
    EXPECT_EQ(reopened.getInt("After", -1), 3);
}

// Opens the store on `dir`, flushes a key and closes it, writing "flushed" to `out` (unless -1) once
// the flush has returned.
void openFlushAndClose(const fs::path& dir, int out) {
    SqlitePreferenceStore store(dir);
    store.setInt("New", 1);
    if (store.flush() && out >= 0 && ::write(out, "flushed", 7) != 7) ::_exit(3);
}

// The checks of the next start after a kill in the start of the store on an old game.
struct KillCase {
    const char* name;
    void (*save)(const fs::path& dir);
    // `before` holds the files as saved; `flushed`, whether the killed store said its flush was saved.
    void (*expectNextStart)(const fs::path& dir, const std::map<std::string, std::string>& before,
                            bool flushed);
};

// Checks that the next start holds every old key, and New when its flush had returned, with no file
// moved aside as damaged nor a rebuild left unfinished.
void expectEveryKey(const fs::path& dir, bool flushed) {
    engine::LogCapture log;
    {
        SqlitePreferenceStore next(dir);
        for (int i = 0; i < oldgames::kKeys; ++i)
            EXPECT_EQ(next.getInt("Old" + std::to_string(i), -1), i) << "Old" << i;
        EXPECT_EQ(next.getString("OldBulk"), oldgames::kBulk);
        if (flushed) {
            EXPECT_EQ(next.getInt("New", -1), 1);
        }
    }
    EXPECT_EQ(oldgames::damagedFiles(dir), "") << ::testing::PrintToString(log.lines());
    EXPECT_EQ(oldgames::unfinishedRebuilds(dir), "");
}

void expectEveryKeyKept(const fs::path& dir, const std::map<std::string, std::string>&, bool flushed) {
    expectEveryKey(dir, flushed);
    oldgames::expectNothingKept(dir);
}

void expectRebuiltWithEveryKey(const fs::path& dir, const std::map<std::string, std::string>&, bool flushed) {
    expectEveryKey(dir, flushed);
    oldgames::expectOldFileKeptWithItsLog(dir);
}

void expectDamagedFileKeptWithItsLog(const fs::path& dir, const std::map<std::string, std::string>& before,
                                     bool flushed) {
    engine::LogCapture log;
    {
        SqlitePreferenceStore next(dir);
        if (flushed) {
            EXPECT_EQ(next.getInt("New", -1), 1);
        }
    }
    oldgames::expectKeptWithItsLog(dir, before);
}

// A kill at each step of the store's start on an old game, healthy or one it must set right (before
// each write, sync, rename and removal, SQLite's and the store's own), then of its first flush and of
// closing it: the next start loses no key of a file it rebuilds, not even those only in its log,
// keeps the old or damaged file whole with its log, and holds a flush that had returned.
TEST(PrefsCrashTest, AKillAtEachStepOfStartingOnAnOldGameLosesNothing) {
    const KillCase cases[] = {
        {"a healthy file", oldgames::saveHealthy, expectEveryKeyKept},
        {"a rebuild", oldgames::saveForeignWithLog, expectRebuiltWithEveryKey},
        {"moving a damaged file aside", oldgames::saveDamagedWithLog, expectDamagedFileKeptWithItsLog},
    };
    for (const KillCase& c : cases) {
        int points = 0;
        {
            support::TempDir dir;
            c.save(dir.path());
            engine::LogCapture log;
            FaultyDisk disk;
            disk.count(FaultyDisk::Fault::Kill);
            openFlushAndClose(dir.path(), -1);
            points = disk.counted();
        }
        ASSERT_GT(points, 0);
        std::cout << c.name << ", the first flush and closing make " << points << " steps to kill at\n";
        for (int at = 0; at < points; ++at) {
            SCOPED_TRACE(std::string(c.name) + ", killed at step " + std::to_string(at));
            support::TempDir dir;
            c.save(dir.path());
            const std::map<std::string, std::string> before = oldgames::filesIn(dir.path());
            int reports = -1;
            const pid_t child = forkReporting(reports, [&](int out) {
                engine::LogCapture log;
                FaultyDisk disk;
                disk.arm(FaultyDisk::Fault::Kill, at, false);
                openFlushAndClose(dir.path(), out);
            });
            ASSERT_GE(child, 0);
            int status = 0;
            ::waitpid(child, &status, 0);
            std::string reported;
            readAvailable(reports, reported, 0);
            ::close(reports);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed: " << status;
            c.expectNextStart(dir.path(), before, reported == "flushed");
            if (HasFailure()) return;
        }
    }
}

}  // namespace
