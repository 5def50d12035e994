/*
 * Checks which folder DataFolder picks, the modes of the folders it makes, and what it logs when
 * making them fails. DataFolder keeps its choice between calls, so the fixture resets it around
 * the test body and puts the two environment variables back. The tests choose a folder through
 * set() or the environment, then call path(), which both names the folder and creates it. The last
 * test first counts the calls a fault can hit during path(), then runs path() again once per
 * counted call with that call failing.
 */
#include "platform/data/DataFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/data/FaultyDisk.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::DataFolder;

// Copies the value at once, since a later setenv() may invalidate the pointer getenv() returned.
// An unset variable gives nullopt, which stays distinct from one set to an empty string.
std::optional<std::string> envValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The inverse of envValue(): nullopt removes the variable, while an empty string leaves it set but
// empty, a case the table below needs.
void setEnv(const char* name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

// Masks off the file type bits, so a directory with st_mode 040700 gives 0700. If stat() fails the
// expectation is recorded, and the zeroed struct makes the result 0.
unsigned modeOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::reset(); }
    // The environment is process-wide, so without this a test's folders would leak into the tests
    // after it.
    void TearDown() override {
        setEnv("XDG_DATA_HOME", savedXdg_);
        setEnv("HOME", savedHome_);
        DataFolder::reset();
    }

    support::TempDir dir_;

private:
    // Member initializers run when the fixture is constructed, before SetUp() and the test body,
    // so these hold the values from before the test changed them.
    std::optional<std::string> savedXdg_ = envValue("XDG_DATA_HOME");
    std::optional<std::string> savedHome_ = envValue("HOME");
};

TEST_F(DataFolderTest, ChosenFolderThenXdgDataHomeThenHome) {
    const fs::path chosen = dir_ / "chosen";
    const std::string xdg = (dir_ / "xdg").string();
    const std::string home = (dir_ / "home").string();
    const fs::path fromHome = dir_ / "home" / ".local" / "share" / "castaway";
    struct Case {
        const char* name;
        bool setChosen;
        std::optional<std::string> xdg;
        fs::path expected;
    };
    const Case cases[] = {
        {"a chosen folder beats the environment", true, xdg, chosen},
        {"XDG_DATA_HOME beats HOME", false, xdg, dir_ / "xdg" / "castaway"},
        {"no XDG_DATA_HOME", false, std::nullopt, fromHome},
        {"an empty XDG_DATA_HOME counts as none", false, "", fromHome},
        {"a relative XDG_DATA_HOME is ignored", false, "relative/data", fromHome},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the folder chosen by the first row; otherwise it would win in the rows that test
        // the environment.
        DataFolder::reset();
        setEnv("XDG_DATA_HOME", c.xdg);
        setEnv("HOME", home);
        if (c.setChosen) DataFolder::set(chosen);
        EXPECT_EQ(DataFolder::path(), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
    // Ignoring the relative path also means not creating it under the working directory.
    EXPECT_FALSE(fs::exists("relative/data"));

    // A choice that was set and then reset must no longer beat the environment.
    DataFolder::set(chosen);
    DataFolder::reset();
    setEnv("XDG_DATA_HOME", xdg);
    EXPECT_EQ(DataFolder::path(), dir_ / "xdg" / "castaway");
}

TEST_F(DataFolderTest, CreatesMissingFoldersForTheOwnerOnlyWhateverTheUmask) {
    setEnv("XDG_DATA_HOME", std::nullopt);
    setEnv("HOME", (dir_ / "home").string());
    // This mask takes the owner's write bit too: a mkdir asking for 0700 would yield 0700 & ~0277
    // = 0500. Reaching 0700 therefore needs the mode set apart from mkdir. The old mask returns
    // before the checks, as it applies to the whole process.
    const mode_t savedMask = ::umask(0277);
    const fs::path folder = DataFolder::path();
    ::umask(savedMask);

    for (const fs::path& created :
         {dir_ / "home", dir_ / "home" / ".local", dir_ / "home" / ".local" / "share", folder})
        EXPECT_EQ(modeOf(created), 0700u) << created;
}

TEST_F(DataFolderTest, ExistingFolderKeepsItsMode) {
    const fs::path shared = dir_ / "shared";
    // The explicit chmod fixes the starting mode at 0755 whatever the umask made of the new
    // directory.
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 0755);
    DataFolder::set(shared);
    EXPECT_EQ(DataFolder::path(), shared);
    EXPECT_EQ(modeOf(shared), 0755u);
}

TEST_F(DataFolderTest, FileInTheWayIsLoggedAndTheFolderStillNamed) {
    // A regular file as the parent makes creating the child impossible, even for a privileged user
    // whom permission bits would not stop.
    const fs::path blocker = dir_ / "blocker";
    std::FILE* f = std::fopen(blocker.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    DataFolder::set(blocker / "castaway");

    engine::LogCapture log;
    EXPECT_EQ(DataFolder::path(), blocker / "castaway");
    EXPECT_TRUE(log.contains("data folder")) << ::testing::PrintToString(log.lines());
    EXPECT_TRUE(fs::is_regular_file(blocker));
}

// A fault at any point of making the data folder leaves either the whole folder, each part made for
// its owner only, or a log line that says what failed.
TEST_F(DataFolderTest, EveryFailurePointOfMakingTheFolderIsLogged) {
    FaultyDisk disk;
    engine::LogCapture log;
    // kFaults leaves out Kill, which would end the test process itself.
    for (const FaultyDisk::Fault fault : FaultyDisk::kFaults) {
        int points = 0;
        {
            // The counting run gets its own directory, so the runs below start with both folders
            // missing again and meet the same calls.
            support::TempDir dir;
            DataFolder::set(dir / "a" / "castaway");
            disk.count(fault);
            DataFolder::path();
            points = disk.counted();
            // Disarmed before the directory goes out of scope, so that cleaning up is neither
            // counted nor failed.
            disk.disarm();
            std::cout << FaultyDisk::name(fault) << ": " << points << " failure points\n";
        }
        // With 3 points counted, the runs fail call 0, 1 and 2 in turn; a fault that can hit
        // nothing here gets no run.
        for (int at = 0; at < points; ++at) {
            SCOPED_TRACE(std::string(FaultyDisk::name(fault)) + " at point " + std::to_string(at));
            support::TempDir dir;
            const fs::path folder = dir / "a" / "castaway";
            DataFolder::set(folder);
            // Lines left by the previous point would otherwise pass for a report of this one.
            log.clear();
            disk.arm(fault, at, false);
            EXPECT_EQ(DataFolder::path(), folder);
            disk.disarm();
            // Proves the armed call was reached; without it a run that met no fault would pass
            // unnoticed.
            EXPECT_GT(disk.failed(), 0);
            // Silence is accepted only if the fault did no harm: both folders exist with mode
            // 0700.
            if (log.lines().empty()) {
                EXPECT_TRUE(fs::is_directory(folder));
                for (const fs::path& made : {dir / "a", folder}) EXPECT_EQ(modeOf(made), 0700u) << made;
            } else {
                EXPECT_TRUE(log.contains("data folder") || log.contains("to its owner only"))
                    << ::testing::PrintToString(log.lines());
            }
        }
    }
}

}  // namespace
