#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/data/FaultyDisk.h"
#include "platform/data/FileCalls.h"
#include "platform/data/FileOps.h"
#include "platform/data/ForkReporting.h"
#include "platform/data/OldGames.h"
#include "platform/data/PowerCut.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "platform/data/StoreRun.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::SqlitePreferenceStore;
using Loss = PowerCut::Loss;

// Runs `work` in a child process that the power cut ends; returns what the child wrote to its pipe
// before, or fails the test when the child ended another way.
std::string runUntilThePowerGoes(const std::function<void(int out)>& work) {
    int reports = -1;
    const pid_t child = forkReporting(reports, work);
    if (child < 0) {
        ADD_FAILURE() << "cannot start the child";
        return {};
    }
    std::string reported;
    char buffer[256];
    for (ssize_t n; (n = ::read(reports, buffer, sizeof buffer)) > 0;)
        reported.append(buffer, static_cast<size_t>(n));
    ::close(reports);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the power did not go: " << status;
    return reported;
}

void report(int out, const char* what) {
    if (out >= 0 && ::write(out, what, 1) != 1) ::_exit(3);
}

// The store's start on `dir`, its two flushes and its close, with a "1" and a "2" to `out` (unless
// -1) once each flush has said it saved.
void playAndClose(const fs::path& dir, int out) {
    SqlitePreferenceStore store(dir);
    storerun::firstChanges(store);
    if (store.flush()) report(out, "1");
    storerun::secondChanges(store);
    if (store.flush()) report(out, "2");
}

// An old game to start on, with what the next start must find of it.
struct Start {
    const oldgames::OldGame* game;
    bool damaged;  // the store moves the file aside and starts without its keys
};

// The power goes before each sync of the store's start on each old game (its check, a rebuild or
// moving a damaged file aside, keeping a copy of a damaged log), of its two flushes and of closing
// it, and once after it has closed; the writes not yet synced are dropped, torn or reordered, and
// the names made since the folder's last sync are lost. The next start holds the store as a flush
// that said it saved left it, or a later one, never a mix; moves no healthy file aside; and keeps
// the old file of a rebuild, a damaged file or a damaged log as the kill walk requires.
TEST(PowerCutTest, APowerCutBeforeAnySyncLosesNothingSaved) {
    const oldgames::OldGame damagedGame{"a damaged file with its log", oldgames::saveDamagedWithLog, nullptr};
    std::vector<Start> starts;
    for (const oldgames::OldGame& game : oldgames::kGames) starts.push_back({&game, false});
    starts.push_back({&damagedGame, true});
    // SQLite syncs the folder of a log or journal it makes; the store's own syncs keep the names it
    // makes on a disk where SQLite syncs none.
    std::vector<std::pair<Loss, bool>> cutsAndDisks;
    for (const Loss loss : PowerCut::kLosses) cutsAndDisks.emplace_back(loss, true);
    cutsAndDisks.emplace_back(Loss::Dropped, false);
    int walked = 0;
    for (const Start& start : starts) {
        const oldgames::OldGame& game = *start.game;
        const std::vector<std::string> states = storerun::statesOfTheRun(game, !start.damaged);
        for (const auto& [loss, sqliteSyncsFolders] : cutsAndDisks) {
            const std::string disk =
                std::string(PowerCut::name(loss)) + (sqliteSyncsFolders ? "" : ", SQLite syncing no folder");
            int points = 0;
            {
                support::TempDir dir;
                if (game.save) game.save(dir.path());
                engine::LogCapture log;
                FaultyDisk disk;
                disk.watch(dir.path(), loss, sqliteSyncsFolders);
                disk.count(FaultyDisk::Fault::PowerCut);
                playAndClose(dir.path(), -1);
                points = disk.counted() + 1;  // and once after closing
            }
            std::cout << game.name << ", " << disk << ": " << points << " points to cut at\n";
            for (int at = 0; at < points; ++at) {
                SCOPED_TRACE(std::string(game.name) + ", " + disk + ", the power cut at point " +
                             std::to_string(at));
                support::TempDir dir;
                if (game.save) game.save(dir.path());
                const std::map<std::string, std::string> before = oldgames::filesIn(dir.path());
                // The bindings are copied: clang 14 (the sanitizer build) captures no structured binding.
                const std::string reported =
                    runUntilThePowerGoes([&, loss = loss, sqliteSyncsFolders = sqliteSyncsFolders](int out) {
                        engine::LogCapture log;
                        FaultyDisk disk;
                        disk.watch(dir.path(), loss, sqliteSyncsFolders);
                        disk.arm(FaultyDisk::Fault::PowerCut, at, false);
                        playAndClose(dir.path(), out);
                        disk.cutPower();
                    });
                ++walked;
                const storerun::Flushed run{reported.find('1') != std::string::npos,
                                            reported.find('2') != std::string::npos};
                {
                    engine::LogCapture log;
                    storerun::expectNextStartHolds(dir.path(), states, run, false);
                    if (start.damaged) {
                        oldgames::expectKeptWithItsLog(dir.path(), before);
                    } else {
                        EXPECT_EQ(oldgames::damagedFiles(dir.path()), "")
                            << "a healthy file was moved aside: " << ::testing::PrintToString(log.lines());
                        EXPECT_EQ(oldgames::unfinishedRebuilds(dir.path()), "");
                        game.expectKept(dir.path());
                    }
                }
                if (HasFailure()) return;
            }
        }
    }
    std::cout << walked << " power cuts\n";
}

// The disk the walk runs on keeps only what was synced: a name the folder has not synced is lost,
// a file's unsynced writes are dropped, torn at a sector or land out of order, and what was synced
// stays. (A walk on a disk that kept more would pass a store that syncs too little.)
TEST(PowerCutTest, TheDiskKeepsOnlyWhatWasSynced) {
    namespace fileops = engine::fileops;
    const std::string old(4096, 'o'), fresh(4096, 'n');
    const auto write = [](const fs::path& path, const std::string& bytes, off_t at) {
        const int fd = engine::FileCalls::current().open(path.c_str(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ::lseek(fd, at, SEEK_SET);
        ASSERT_TRUE(fileops::writeAll(fd, bytes.data(), bytes.size()));
        engine::FileCalls::current().close(fd);
    };
    struct Case {
        const char* name;
        Loss loss;
        std::function<void(const fs::path& dir)> steps;
        std::map<std::string, std::string> held;  // the files after the cut
    };
    const std::vector<Case> cases = {
        {"a file made, its data and folder synced",
         Loss::Dropped,
         [&](const fs::path& dir) {
             write(dir / "new", fresh, 0);
             fileops::syncFile(dir / "new");
             fileops::syncFolder(dir);
         },
         {{"old", old}, {"new", fresh}}},
        {"a file made, its folder not synced",
         Loss::Dropped,
         [&](const fs::path& dir) {
             write(dir / "new", fresh, 0);
             fileops::syncFile(dir / "new");
         },
         {{"old", old}}},
        {"a rename before the data is synced",
         Loss::Dropped,
         [&](const fs::path& dir) {
             write(dir / "new", fresh, 0);
             fileops::renameFile(dir / "new", dir / "final", false);
             fileops::syncFolder(dir);
         },
         {{"old", old}, {"final", ""}}},
        {"a removal the folder has not synced",
         Loss::Dropped,
         [&](const fs::path& dir) { fileops::removeFile(dir / "old"); },
         {{"old", old}}},
        {"an overwrite torn",
         Loss::Torn,
         [&](const fs::path& dir) { write(dir / "old", fresh, 0); },
         {{"old", fresh.substr(0, 2048) + old.substr(2048)}}},
        {"two writes reordered",
         Loss::Reordered,
         [&](const fs::path& dir) {
             write(dir / "old", fresh.substr(0, 512), 0);
             write(dir / "old", fresh.substr(0, 512), 1024);
         },
         {{"old", old.substr(0, 1024) + fresh.substr(0, 512) + old.substr(1536)}}},
        {"an overwrite synced",
         Loss::Dropped,
         [&](const fs::path& dir) {
             write(dir / "old", fresh, 0);
             fileops::syncFile(dir / "old");
         },
         {{"old", fresh}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::TempDir dir;
        std::ofstream(dir / "old", std::ios::binary) << old;
        FaultyDisk disk;
        disk.watch(dir.path(), c.loss);
        c.steps(dir.path());
        disk.powerCut()->cut(c.loss);
        EXPECT_EQ(oldgames::filesIn(dir.path()), c.held);
    }
}

}  // namespace
