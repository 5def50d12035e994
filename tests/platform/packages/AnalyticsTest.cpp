/*
 * Checks that a custom event goes two ways: as a JSON line appended to a log file, and into an
 * in-memory list that takeRecent() hands over and empties. The fixture points the data folder at a
 * scratch directory before events are sent, and drains the list because it is static and outlives
 * a test. A separate test sets device facts and reads the API level back through the Android class
 * bridge.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/data/DataFolder.h"
#include "platform/packages/analytics/Analytics.h"
#include "platform/packages/device/AndroidClass.h"
#include "platform/packages/device/Device.h"

namespace packagestest {
namespace {

namespace fs = std::filesystem;
using engine::Analytics;

class AnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("castaway-analytics-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        engine::DataFolder::set(dir);
        Analytics::takeRecent();
    }
    void TearDown() override {
        engine::DataFolder::reset();
        fs::remove_all(dir);
    }
    std::vector<std::string> lines() const {
        std::ifstream in(Analytics::logFile());
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    fs::path dir;
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineWithItsNameAndLocalTime) {
    Analytics::customEvent("1Level5");
    Analytics::customEvent("New \"Game\" 槽1");
    const std::regex iso(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d)");

    auto written = lines();
    ASSERT_EQ(written.size(), 2u);
    // rfind with start position 0 can match only at the beginning, so this is a prefix test; it
    // also pins the key order, which parsing would not show.
    EXPECT_EQ(written[0].rfind("{\"name\":\"1Level5\",\"time\":\"", 0), 0u) << written[0];
    std::vector<std::string> names;
    for (const std::string& line : written) {
        auto record = nlohmann::json::parse(line);
        EXPECT_EQ(record.size(), 2u);
        names.push_back(record.at("name"));
        EXPECT_TRUE(std::regex_match(record.at("time").get<std::string>(), iso)) << line;
    }
    EXPECT_THAT(names, ::testing::ElementsAre("1Level5", "New \"Game\" 槽1"));

    auto recent = Analytics::takeRecent();
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[1].name, "New \"Game\" 槽1");
    EXPECT_EQ(recent[0].time, nlohmann::json::parse(written[0]).at("time"));
    EXPECT_TRUE(Analytics::takeRecent().empty());

    Analytics::customEvent("LoadGameSlot2");  // appends, the earlier lines stay
    EXPECT_EQ(lines().size(), 3u);
}

TEST_F(AnalyticsTest, AFileThatCannotBeWrittenIsLoggedAndTheEventIsStillKept) {
    Analytics::customEvent("first");
    fs::remove(Analytics::logFile());
    // A directory at the log's path makes opening it for writing fail, whatever the permissions of
    // the user running the test.
    fs::create_directory(Analytics::logFile());  // in the way of the file
    engine::LogCapture log;
    Analytics::customEvent("NewGameSlot1");
    EXPECT_TRUE(log.contains("analytics"));
    auto recent = Analytics::takeRecent();
    // Two events are expected because "first" was recorded before its file was removed and has not
    // been taken yet.
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[1].name, "NewGameSlot1");
}

TEST(DeviceTest, FactsAreSettableAndTheAndroidBridgeReadsTheApiLevel) {
    engine::Device::reset();
    EXPECT_TRUE(engine::Device::online());
    EXPECT_EQ(engine::Device::apiLevel(), 30);
    EXPECT_EQ(engine::Device::systemMemoryMb(), 4096);
    engine::Device::setOnline(false);
    engine::Device::setApiLevel(27);
    engine::Device::setSystemMemoryMb(1536);
    EXPECT_EQ(engine::Device::reachability(), engine::NetworkReachability::NotReachable);
    EXPECT_EQ(engine::Device::systemMemoryMb(), 1536);

    engine::AndroidClass version("android.os.Build$VERSION");
    EXPECT_EQ(version.getStaticInt("SDK_INT"), 27);
    // Capture starts after the successful read, so the three lines counted below belong to the
    // three failing reads: unknown field, unknown class, disposed object.
    engine::LogCapture log;
    EXPECT_EQ(version.getStaticInt("RELEASE"), 0);
    EXPECT_EQ(engine::AndroidClass("android.os.Nothing").getStaticInt("SDK_INT"), 0);
    version.dispose();
    EXPECT_EQ(version.getStaticInt("SDK_INT"), 0);
    EXPECT_EQ(log.lines().size(), 3u);
    // Device facts are static, so API level 27 and the offline state would otherwise reach later
    // tests.
    engine::Device::reset();
}

}  // namespace
}  // namespace packagestest
