/*
 * Checks how Resources finds, builds and caches objects by path. Loaders are registered for an
 * exact path or a prefix, the first load runs one, and later loads share its object until
 * clearCache(). Clearing drops the objects but leaves the loaders registered, so the fixture
 * clears the cache around each test and the tests keep to paths of their own. The last test covers
 * the data folder, which an environment variable can override.
 */
#include "platform/data/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/data/AssetRef.h"

namespace {

using engine::Resources;

struct Picture {
    std::string name;
};
// Has no content, as it serves only to ask for a path under a type other than the registered one.
struct Sound {};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::clearCache(); }
    void TearDown() override { Resources::clearCache(); }
};

TEST_F(ResourcesTest, SamePathYieldsTheSameInstanceUntilTheCacheIsCleared) {
    int built = 0;
    // The loader counts its runs through a reference to a local variable and stays registered
    // afterwards, so this path must be loaded only within this test.
    Resources::registerLoader<Picture>("Test/Same", [&] {
        ++built;
        return std::make_shared<Picture>(Picture{"same"});
    });
    const auto first = Resources::load<Picture>("Test/Same");
    ASSERT_NE(first, nullptr);
    first->name = "changed through one holder";
    EXPECT_EQ(Resources::load<Picture>("Test/Same"), first);
    EXPECT_EQ(Resources::load<Picture>("Test/Same")->name, "changed through one holder");
    EXPECT_EQ(built, 1);

    Resources::clearCache();
    const auto rebuilt = Resources::load<Picture>("Test/Same");
    // The old object is still held by first, so the new one cannot have been given the same
    // address and the comparison is reliable.
    EXPECT_NE(rebuilt, first);
    EXPECT_EQ(rebuilt->name, "same");
    EXPECT_EQ(built, 2);
}

TEST_F(ResourcesTest, ReRegisteringKeepsTheLoadedInstance) {
    Resources::registerLoader<Picture>("Test/Again",
                                       [] { return std::make_shared<Picture>(Picture{"one"}); });
    const auto first = Resources::load<Picture>("Test/Again");
    Resources::registerLoader<Picture>("Test/Again",
                                       [] { return std::make_shared<Picture>(Picture{"two"}); });
    // The second registration has replaced the loader, but a cached object is returned without
    // running it. "two" appears only after the cache is cleared.
    EXPECT_EQ(Resources::load<Picture>("Test/Again"), first);
    Resources::clearCache();
    EXPECT_EQ(Resources::load<Picture>("Test/Again")->name, "two");
}

TEST_F(ResourcesTest, UnknownPathEmptyLoaderAndWrongTypeGiveNothingAndALogLine) {
    Resources::registerLoader<Picture>("Test/Picture", [] { return std::make_shared<Picture>(); });
    Resources::registerLoader<Picture>("Test/Nothing", [] { return std::shared_ptr<Picture>(); });
    Resources::registerLoader<Picture>(
        "Test/Throws", []() -> std::shared_ptr<Picture> { throw std::runtime_error("disk"); });
    struct Case {
        const char* what;
        std::function<bool()> loadsNothing;
        const char* logged;
    };
    // The order matters for Test/Picture: the "before load" case needs a path that no earlier case
    // has loaded, while the last case first loads it as a Picture and then asks for a Sound.
    const Case cases[] = {
        {"unknown", [] { return !Resources::load<Picture>("Test/Unknown"); }, "Test/Unknown"},
        {"empty loader", [] { return !Resources::load<Picture>("Test/Nothing"); }, "Test/Nothing"},
        {"throwing loader", [] { return !Resources::load<Picture>("Test/Throws"); }, "disk"},
        {"wrong type before load", [] { return !Resources::load<Sound>("Test/Picture"); }, "Test/Picture"},
        {"wrong type after load",
         [] { return Resources::load<Picture>("Test/Picture") && !Resources::load<Sound>("Test/Picture"); },
         "Test/Picture"},
    };
    for (const auto& c : cases) {
        // A capture for each case keeps a line logged by one from satisfying the check of another,
        // which matters as two cases look for the same path.
        engine::LogCapture log;
        EXPECT_TRUE(c.loadsNothing()) << c.what;
        EXPECT_TRUE(log.contains(c.logged)) << c.what;
    }
    EXPECT_NE(Resources::load<Picture>("Test/Picture"), nullptr);
}

TEST_F(ResourcesTest, PrefixLoadersGetTheFullPathLongestPrefixAndExactPathsWin) {
    // The loaders put the path they receive into the name, which shows both which loader ran and
    // that the prefix was not cut off.
    Resources::registerPrefixLoader<Picture>(
        "Hints/", [](const std::string& path) { return std::make_shared<Picture>(Picture{"hint " + path}); });
    Resources::registerPrefixLoader<Picture>("Hints/Special/", [](const std::string& path) {
        return std::make_shared<Picture>(Picture{"special " + path});
    });
    Resources::registerLoader<Picture>("Hints/Wood",
                                       [] { return std::make_shared<Picture>(Picture{"exact"}); });

    EXPECT_EQ(Resources::load<Picture>("Hints/Apple")->name, "hint Hints/Apple");
    EXPECT_EQ(Resources::load<Picture>("Hints/Special/Rope")->name, "special Hints/Special/Rope");
    EXPECT_EQ(Resources::load<Picture>("Hints/Wood")->name, "exact");
    // Objects from a prefix loader are cached under their full path: two loads of Apple share one,
    // while Stone gets its own.
    EXPECT_EQ(Resources::load<Picture>("Hints/Apple"), Resources::load<Picture>("Hints/Apple"));
    EXPECT_NE(Resources::load<Picture>("Hints/Apple"), Resources::load<Picture>("Hints/Stone"));
    EXPECT_TRUE(Resources::exists("Hints/Anything"));
    // "Hint" is shorter than the registered prefix "Hints/", so it does not match.
    EXPECT_FALSE(Resources::exists("Hint"));
}

TEST_F(ResourcesTest, AssetRefLoadsThroughResourcesAndAnEmptyOneQuietly) {
    Resources::registerLoader<Picture>("Icons/TestWood",
                                       [] { return std::make_shared<Picture>(Picture{"wood"}); });
    const engine::AssetRef icon("Icons/TestWood");
    EXPECT_EQ(icon.load<Picture>(), Resources::load<Picture>("Icons/TestWood"));
    engine::LogCapture log;
    EXPECT_EQ(engine::AssetRef().load<Picture>(), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST(ResourcesDataRoot, EnvironmentOverridesTheBuiltInFolder) {
    const char* saved = std::getenv("CASTAWAY_DATA_ROOT");
    // The value is copied into a string because the pointer from getenv() may no longer be valid
    // once setenv() or unsetenv() has run.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;

    ::setenv("CASTAWAY_DATA_ROOT", "/tmp/some-data", 1);
    EXPECT_EQ(Resources::dataRoot(), std::filesystem::path("/tmp/some-data"));
    ::unsetenv("CASTAWAY_DATA_ROOT");
    EXPECT_EQ(Resources::dataRoot().filename(), "data");
    EXPECT_TRUE(std::filesystem::is_directory(Resources::dataRoot()));

    // If the variable was not set at the start, nothing needs restoring, since the unsetenv()
    // above has already left it that way.
    if (previous) ::setenv("CASTAWAY_DATA_ROOT", previous->c_str(), 1);
}

}  // namespace
