/*
 * Checks the static Prefs calls, which all go to one process-wide store that can be installed,
 * replaced, handed back or shut down. With nothing installed, the first use creates an empty
 * memory store. Since the store would outlive a test, the fixture uninstalls it before and after
 * each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Log.h"
#include "platform/data/MemoryPreferenceStore.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/SqlitePreferenceStore.h"
#include "support/TempDir.h"

namespace {

using engine::MemoryPreferenceStore;
using engine::Prefs;
using engine::SqlitePreferenceStore;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::uninstall(); }
    void TearDown() override { Prefs::uninstall(); }

    support::TempDir dir_;
};

TEST_F(PrefsTest, WithNothingInstalledAnEmptyMemoryStoreServesQuietly) {
    engine::LogCapture log;
    EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(&Prefs::store()), nullptr);
    EXPECT_TRUE(Prefs::store().entries().empty());
    Prefs::setInt("Mission1", 3);
    Prefs::setFloat("Volume", 0.7f);
    Prefs::setString("Mode", "First");
    EXPECT_EQ(Prefs::getInt("Mission1"), 3);
    EXPECT_EQ(Prefs::getFloat("Volume"), 0.7f);
    EXPECT_EQ(Prefs::getString("Mode"), "First");
    EXPECT_EQ(Prefs::getString("Missing", "Second"), "Second");
    Prefs::deleteKey("Mode");
    EXPECT_FALSE(Prefs::hasKey("Mode"));
    Prefs::flush();
    EXPECT_EQ(static_cast<MemoryPreferenceStore&>(Prefs::store()).flushCount(), 1);
    Prefs::deleteAll();
    EXPECT_TRUE(Prefs::store().entries().empty());
    EXPECT_TRUE(log.lines().empty()) << ::testing::PrintToString(log.lines());
}

TEST_F(PrefsTest, InstallingAnotherStoreFlushesAndDestroysThePreviousOne) {
    Prefs::install(std::make_unique<SqlitePreferenceStore>(dir_.path()));
    Prefs::setInt("Mission1", 7);
    Prefs::install(std::make_unique<MemoryPreferenceStore>());
    EXPECT_FALSE(Prefs::hasKey("Mission1"));
    // A separate store opened on the folder can only know the key from the file, so the 7 shows
    // that replacing the store saved it.
    EXPECT_EQ(SqlitePreferenceStore(dir_.path()).getInt("Mission1"), 7);
}

TEST_F(PrefsTest, UninstallHandsTheStoreOver) {
    auto mine = std::make_unique<MemoryPreferenceStore>();
    MemoryPreferenceStore* raw = mine.get();
    Prefs::install(std::move(mine));
    Prefs::setInt("Kept", 1);

    std::unique_ptr<engine::PreferenceStore> back = Prefs::uninstall();
    EXPECT_EQ(back.get(), raw);
    EXPECT_EQ(back->getInt("Kept"), 1);
    EXPECT_FALSE(Prefs::hasKey("Kept"));
    // The hasKey() call above has already created a fallback store, which this call takes away. No
    // store is left after that, so the next uninstall() returns null.
    EXPECT_EQ(Prefs::uninstall()->entries().size(), 0u) << "the fallback store is a fresh one";
    EXPECT_EQ(Prefs::uninstall(), nullptr);
}

TEST_F(PrefsTest, ShutdownWritesEverythingAndLeavesNoStore) {
    Prefs::install(std::make_unique<SqlitePreferenceStore>(dir_.path()));
    Prefs::setString("DataInventory1", "{\"Items\":[]}");
    Prefs::shutdown();
    // Checked before anything else goes through Prefs, because store() or a read would create a
    // fallback and hide whether shutdown() had removed the store.
    EXPECT_EQ(Prefs::uninstall(), nullptr);
    EXPECT_EQ(SqlitePreferenceStore(dir_.path()).getString("DataInventory1"), "{\"Items\":[]}");
}

}  // namespace
