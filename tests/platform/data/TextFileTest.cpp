#include "platform/data/TextFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::readTextFile;
using engine::writeTextFile;

std::vector<std::string> namesIn(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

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
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    engine::LogCapture log;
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

}  // namespace
