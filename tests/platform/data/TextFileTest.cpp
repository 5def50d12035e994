/*
 * Runs the text file calls on real files in temporary folders and checks what is left on the disk:
 * the bytes, the permission bits and the names in the folder. Failures come from a file size limit
 * on the process and from a simulated faulty disk. Captured log lines are checked too, because a
 * failed read or write has to leave a message while a merely absent file must not.
 */
#include "platform/data/TextFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/data/FaultyDisk.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::readTextFile;
using engine::writeTextFile;

// Sorted, because a directory iterator gives names in no particular order. Callers compare the
// whole list, so a leftover temporary file makes them fail whatever its name.
std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The mask drops the file type bits and keeps the permissions with the setuid, setgid and sticky
// bits. If stat fails, the expectation fails and the zeroed struct gives mode 0.
unsigned modeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

TEST(TextFileTest, OnlyAnAbsentFileIsMissing) {
    support::TempDir dir;
    EXPECT_TRUE(engine::fileIsMissing(dir / "data.json"));
    ASSERT_TRUE(engine::writeTextFile(dir / "data.json", ""));
    EXPECT_FALSE(engine::fileIsMissing(dir / "data.json")) << "an empty file exists";
    EXPECT_FALSE(engine::fileIsMissing(dir.path())) << "so does a folder";
}

TEST(TextFileTest, WhatIsWrittenReadsBackByteForByte) {
    support::TempDir dir;
    // One file takes these texts in turn, so each case after the first also replaces an earlier
    // text. The explicit length 10 keeps the bytes after the NUL, where a plain literal would stop
    // at "nul".
    const std::string cases[] = {
        "",
        "{\"Name\":\"Ayu\",\"lisl\":[1,3]}",
        "小岛 \"one\"\r\nline two\n",
        std::string("nul\0inside", 10),
        std::string(1 << 20, 'x') + "end",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 30));
        ASSERT_TRUE(writeTextFile(dir / "data.json", text));
        EXPECT_EQ(readTextFile(dir / "data.json"), text);
    }
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"data.json"}) << "no temporary file is left";
    EXPECT_EQ(modeOf(dir / "data.json"), 0600u);
}

TEST(TextFileTest, MissingFileIsNothingAndUnreadableFileIsLogged) {
    support::TempDir dir;
    {
        engine::LogCapture log;
        EXPECT_EQ(readTextFile(dir / "absent.json"), std::nullopt);
        EXPECT_TRUE(log.lines().empty());
    }
    fs::create_directory(dir / "folder.json");
    engine::LogCapture log;
    EXPECT_EQ(readTextFile(dir / "folder.json"), std::nullopt);
    EXPECT_TRUE(log.contains("folder.json"));
}

TEST(TextFileTest, ReplacesTheFileWholeAndKeepsItsMode) {
    support::TempDir dir;
    const fs::path file = dir / "data.json";
    ASSERT_TRUE(writeTextFile(file, "old content that is longer"));
    ::chmod(file.c_str(), 0640);
    // A second name for the old file: an in-place rewrite would show through it.
    fs::create_hard_link(file, dir / "old-link");

    ASSERT_TRUE(writeTextFile(file, "new"));
    EXPECT_EQ(readTextFile(file), "new");
    EXPECT_EQ(readTextFile(dir / "old-link"), "old content that is longer");
    // 0640 differs from the 0600 that a new file gets, so the mode must have been carried over
    // from the old file.
    EXPECT_EQ(modeOf(file), 0640u);
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"data.json", "old-link"}));
}

TEST(TextFileTest, FailedWriteLeavesTheOldFileAndNoLeftovers) {
    support::TempDir dir;
    const fs::path file = dir / "data.json";
    ASSERT_TRUE(writeTextFile(file, "saved"));

    // Files may not grow past 4 bytes while the write runs, so it fails halfway.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the size limit raises SIGXFSZ, which ends the process by default. Ignoring it lets
    // the write call fail with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit drops, so the process may raise it again afterwards. The replacement is
    // 25 bytes long, so at most its first 4 fit.
    small.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    engine::LogCapture log;
    // The result is kept and checked only after the limit is lifted, since the limit holds for
    // every file the process writes.
    const bool written = writeTextFile(file, "a much longer replacement");
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_TRUE(log.contains("data.json")) << ::testing::PrintToString(log.lines());
    EXPECT_EQ(readTextFile(file), "saved");
    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"data.json"});

    log.clear();
    EXPECT_FALSE(writeTextFile(dir / "no-such-folder" / "data.json", "text"));
    EXPECT_TRUE(log.contains("no-such-folder"));
}

// A fault at any point of replacing a file and reading it back leaves the file whole: the write
// says it is done and the file holds the new text, or says it failed (in a log line) and the file
// holds the old one with nothing left beside it; a read or a look that fails says so, or is never
// taken for a missing file.
TEST(TextFileTest, EveryFailurePointOfWritingAndReadingLeavesTheFileWhole) {
    FaultyDisk disk;
    engine::LogCapture log;
    const std::string oldText = "saved " + std::string(70000, 'o');  // read in more than one call
    // The texts differ in length (70,006 and 90,012 bytes) and in filler letter, so a cut or mixed
    // file equals neither.
    const std::string newText = "replacement " + std::string(90000, 'n');
    for (const FaultyDisk::Fault fault : FaultyDisk::kFaults) {
        int points = 0;
        {
            support::TempDir dir;
            ASSERT_TRUE(writeTextFile(dir / "data.json", oldText));
            // The counting run makes the same three calls in the same order as the armed runs
            // below, so a point number means the same operation in both. With 5 points counted,
            // `at` goes from 0 to 4.
            disk.count(fault);
            writeTextFile(dir / "data.json", newText);
            readTextFile(dir / "data.json");
            engine::fileIsMissing(dir / "data.json");
            points = disk.counted();
            disk.disarm();
            std::cout << FaultyDisk::name(fault) << ": " << points << " failure points\n";
        }
        for (int at = 0; at < points; ++at) {
            for (const bool lasting : {false, true}) {
                SCOPED_TRACE(std::string(FaultyDisk::name(fault)) + " at point " + std::to_string(at) +
                             (lasting ? " and every later one" : " once"));
                support::TempDir dir;
                const fs::path file = dir / "data.json";
                ASSERT_TRUE(writeTextFile(file, oldText));
                log.clear();
                disk.arm(fault, at, lasting);
                const bool written = writeTextFile(file, newText);
                const std::optional<std::string> read = readTextFile(file);
                const bool missing = engine::fileIsMissing(file);
                // Disarmed before the checks, so that the next read shows what is really on the
                // disk.
                disk.disarm();
                EXPECT_FALSE(missing) << "a file that could not be looked at was taken for a missing one";
                EXPECT_GT(disk.failed(), 0);
                const std::optional<std::string> after = readTextFile(file);
                EXPECT_TRUE(after == (written ? newText : oldText)) << "the file holds neither text whole";
                if (!written) {
                    EXPECT_TRUE(log.contains("cannot write")) << ::testing::PrintToString(log.lines());
                }
                if (read) {
                    EXPECT_TRUE(read == after) << "the read handed back other bytes";
                } else {
                    EXPECT_TRUE(log.contains("cannot read")) << ::testing::PrintToString(log.lines());
                }
                // A lasting fault can also hit the removal of a temporary file, so a clean folder
                // is demanded only after a single failure.
                if (!lasting) {
                    EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"data.json"});
                }
                if (HasFailure()) return;
            }
        }
    }
}

}  // namespace
