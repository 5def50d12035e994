/*
 * Checks the store that keeps one record as JSON in a file in the data folder. Instance creates
 * the store's scene object on first use and returns the same one until that object is destroyed.
 * Save replaces the whole file, whatever record type was there before, and Get reads it as the
 * requested type, falling back to a default record when the text cannot be used. Each test gets
 * its own temporary folder, so no file carries over.
 */
#include "persistence/DataStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "persistence/GameData.h"
#include "persistence/GameData2.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/DataFolder.h"
#include "platform/data/TextFile.h"
#include "support/TempDir.h"

namespace {

class DataStorageTest : public ::testing::Test {
protected:
    void SetUp() override { engine::DataFolder::set(folder.path()); }
    void TearDown() override { engine::DataFolder::reset(); }

    // The marker keeps a file that does not exist apart from one that exists but is empty.
    std::string fileText() { return engine::readTextFile(folder / "data.json").value_or("<missing>"); }

    // Members are destroyed in reverse order, so the engine and its objects go before the folder
    // is removed.
    support::TempDir folder{"castaway-datastorage"};
    engine::Engine engine;
};

int objectsNamed(const std::string& name) {
    int count = 0;
    // Returning true keeps the walk going, so duplicates are counted too; only root objects are
    // visited.
    engine::GameObject::forEachRoot([&](engine::GameObject& root) {
        count += root.name() == name;
        return true;
    });
    return count;
}

TEST_F(DataStorageTest, OneStorePerSceneUntilItsObjectIsDestroyed) {
    DataStorage* first = DataStorage::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DataStorage::Instance(), first);
    EXPECT_EQ(objectsNamed("DataStorage"), 1);
    EXPECT_EQ(first->gameObject()->name(), "DataStorage");

    engine::GameObject::destroy(first->gameObject());
    // The frame lets the destruction take effect. After it the static reference tests as false,
    // and the next Instance call builds a new object instead of returning a dead one.
    engine.frame(1.0f / 60);
    EXPECT_FALSE(DataStorage::instance);
    DataStorage* second = DataStorage::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(objectsNamed("DataStorage"), 1);
    EXPECT_EQ(DataStorage::Instance(), second);
}

TEST_F(DataStorageTest, PathIsTheDataFolderAndTheFileName) {
    DataStorage* store = DataStorage::Instance();
    EXPECT_EQ(store->path(), folder.path().string() + "/data.json");
    // The path is put together on each call, so a changed file name applies at once.
    store->gameDataFileName = "other.json";
    EXPECT_EQ(store->path(), folder.path().string() + "/other.json");
}

TEST_F(DataStorageTest, SaveCreatesTheFileAndGetReadsTheRecordBack) {
    DataStorage* store = DataStorage::Instance();
    ASSERT_FALSE(std::filesystem::exists(folder / "data.json"));
    GameData data;
    data.lisl = {1, 3};
    store->Save(data);
    EXPECT_EQ(fileText(), R"({"Name":"","lisl":[1,3]})");
    EXPECT_EQ(store->Get<GameData>().lisl, (std::vector<int32_t>{1, 3}));

    GameData2 father;
    father.FatherName = "老王";
    store->Save(father);
    EXPECT_EQ(fileText(), R"({"FatherName":"老王"})");
    EXPECT_EQ(store->Get<GameData2>().FatherName, "老王");
    // The file now holds only the other type's field. Unknown keys are ignored and absent ones
    // keep their defaults, so the earlier list of 1 and 3 is gone.
    const GameData other = store->Get<GameData>();
    EXPECT_TRUE(other.Name.empty());
    EXPECT_TRUE(other.lisl.empty());
}

TEST_F(DataStorageTest, ValidateFileCreatesAnEmptyFileAndLeavesAnExistingOneAlone) {
    DataStorage* store = DataStorage::Instance();
    store->validateFile();
    EXPECT_EQ(fileText(), "");
    ASSERT_TRUE(engine::writeTextFile(folder / "data.json", R"({"Name":"kept"})"));
    store->validateFile();
    EXPECT_EQ(fileText(), R"({"Name":"kept"})");
}

// Empty or damaged files give a new record and a log line, and stay as they were.
TEST_F(DataStorageTest, GetOnAnEmptyOrDamagedFileReturnsADefaultRecord) {
    DataStorage* store = DataStorage::Instance();
    // The cases range from no text and cut-off JSON to a valid array where an object is needed,
    // and bytes that are not UTF-8.
    const char* cases[] = {"", "{", R"({"Name":"x","lisl":[1,)", "not json at all", "[1,3]", "\xff\xfe"};
    for (const char* text : cases) {
        ASSERT_TRUE(engine::writeTextFile(folder / "data.json", text));
        // A new capture per case means each one has to log its own line.
        engine::LogCapture log;
        const GameData data = store->Get<GameData>();
        EXPECT_TRUE(data.Name.empty()) << text;
        EXPECT_TRUE(data.lisl.empty()) << text;
        EXPECT_TRUE(log.contains("data.json")) << text;
        EXPECT_EQ(fileText(), text);
    }
    {
        // With no file at all, Get also creates an empty one, hence the empty text instead of the
        // marker.
        std::filesystem::remove(folder / "data.json");
        engine::LogCapture log;
        EXPECT_TRUE(store->Get<GameData>().lisl.empty());
        EXPECT_TRUE(log.contains("data.json"));
        EXPECT_EQ(fileText(), "");
    }
}

}  // namespace
