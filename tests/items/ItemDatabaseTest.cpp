/*
 * Checks the item data the game loads by name: the database entries, the two storage lists, the
 * blueprints and the key bindings. Most tests load the assets through the resource cache and
 * compare their content with the ids, names and attributes that other code relies on. Loaded
 * assets are shared instances, so the fixture empties the cache around each test to keep changes
 * from leaking. The last test points the data root at a folder with broken files and expects
 * usable, empty assets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "items/BlueprintDatabase.h"
#include "items/KeyBindings.h"
#include "items/ItemDataBaseList.h"
#include "items/ItemResources.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"

namespace {

using engine::Resources;

class ItemResourcesTest : public ::testing::Test {
protected:
    // The cache is cleared on both sides of a test, because one of them changes a loaded list and
    // another loads from a different data root; either result would otherwise reach the next test.
    void SetUp() override {
        registerItemResources();
        Resources::clearCache();
    }
    void TearDown() override { Resources::clearCache(); }

    std::shared_ptr<ItemDataBaseList> database() { return Resources::load<ItemDataBaseList>("ItemDatabase"); }
};

TEST_F(ItemResourcesTest, EveryIdAndNameTheRulesUseExists) {
    // These ids also stand as plain numbers in code and saved records, so giving an item a new id
    // in the data file would silently turn one item into another.
    const std::pair<int32_t, const char*> table[] = {
        {36, "Apple"},   {37, "Coconut"},   {38, "Fiber"},      {39, "Leather"},      {40, "Metal"},
        {41, "Rawhide"}, {42, "Rope"},      {43, "Stone"},      {44, "Thickclothes"}, {45, "Wood"},
        {46, "Meat"},    {47, "WoodBoard"}, {48, "CookedMeat"}, {49, "Screw"},
    };
    const auto db = database();
    ASSERT_NE(db, nullptr);
    for (const auto& [id, name] : table) {
        const auto item = db->getItemByID(id);
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(item->itemName, name) << id;
    }
    // These items are looked up by name alone, so their ids may change but their spelling may not.
    std::set<std::string> names;
    for (const auto& item : db->itemList) names.insert(item->itemName);
    for (const char* name : {"Bread", "Axe", "PickAxe", "Knife", "Bow"})
        EXPECT_TRUE(names.count(name)) << name;
}

TEST_F(ItemResourcesTest, EntriesAreComplete) {
    const auto db = database();
    std::set<int32_t> ids;
    bool someRarity = false;
    for (const auto& item : db->itemList) {
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(item->itemName);
        // insert reports false in second when the id is already present. A duplicate would be
        // unreachable through getItemByID, which returns the first match.
        EXPECT_TRUE(ids.insert(item->itemID).second) << "duplicate id " << item->itemID;
        EXPECT_FALSE(item->itemName.empty());
        // In UTF-8 every byte of a non-ASCII character is 0x80 or above. The cast matters: where
        // char is signed, such bytes are negative and the comparison would never be true.
        EXPECT_TRUE(std::any_of(item->itemDesc.begin(), item->itemDesc.end(), [](char c) {
            return static_cast<unsigned char>(c) >= 0x80;
        })) << "descriptions are in the game's language";
        EXPECT_EQ(item->itemIcon.path, "Icons/" + item->itemName);
        EXPECT_EQ(item->itemModel.path, "Models/" + item->itemName);
        // Database entries are templates: one unit, and 999 as the index, the same values a newly
        // made Item has.
        EXPECT_EQ(item->itemValue, 1);
        EXPECT_EQ(item->indexItemInList, 999);
        EXPECT_GE(item->maxStack, 1);
        EXPECT_GE(item->rarity, 0);
        someRarity = someRarity || item->rarity >= 1;
        const bool gear = item->itemType == ItemType::Weapon || item->itemType == ItemType::Backpack;
        // Compares two truth values, so it fails both for gear that stacks and for a resource that
        // has a limit of 1.
        EXPECT_EQ(item->maxStack == 1, gear) << "resources stack, gear does not";
    }
    EXPECT_TRUE(someRarity);
}

TEST_F(ItemResourcesTest, KindsAndAttributesTheRulesRead) {
    const auto db = database();
    // A multiset keeps repeated values, so a second backpack with 12 slots would show up as a
    // difference instead of vanishing.
    std::multiset<int32_t> bagSlots;
    for (const auto& item : db->itemList) {
        SCOPED_TRACE(item->itemName);
        if (item->itemType == ItemType::Backpack) {
            ASSERT_EQ(item->itemAttributes->size(), 1u);
            EXPECT_EQ(item->itemAttributes->front().attributeName, "Slots");
            bagSlots.insert(item->itemAttributes->front().attributeValue);
        }
        if (item->itemType == ItemType::Consumable) {
            // Asserted before front() is read, which is undefined on an empty list. Health has to
            // be the first attribute, not merely one of them.
            ASSERT_FALSE(item->itemAttributes->empty());
            EXPECT_EQ(item->itemAttributes->front().attributeName, "Health");
            EXPECT_GT(item->itemAttributes->front().attributeValue, 0);
        }
    }
    EXPECT_EQ(bagSlots, (std::multiset<int32_t>{6, 12, 16, 24}));
    for (const char* name : {"Apple", "Coconut", "CookedMeat", "Bread"}) {
        const auto it = std::find_if(db->itemList.begin(), db->itemList.end(),
                                     [&](const auto& item) { return item->itemName == name; });
        ASSERT_NE(it, db->itemList.end());
        EXPECT_EQ((*it)->itemType, ItemType::Consumable) << name;
    }
}

TEST_F(ItemResourcesTest, SameNameYieldsTheSameSharedInstance) {
    // SetUp has registered the resources already; this second call checks that repeating it does
    // no harm to loading.
    registerItemResources();
    const auto one = Resources::load<ItemDataBaseList>("InventoryStorage");
    const auto other = Resources::load<ItemDataBaseList>("InventoryStorage");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one, other);
    EXPECT_TRUE(one->itemList.empty());
    // Added through one pointer and seen through the other, which shows that the cache hands out
    // one object and not equal copies.
    one->itemList.push_back(database()->getItemByID(45));
    EXPECT_EQ(other->itemList.size(), 1u);

    const auto storage = Resources::load<ItemDataBaseList>("PlayerStorage");
    ASSERT_NE(storage, nullptr);
    EXPECT_NE(storage, one);
    EXPECT_TRUE(storage->itemList.empty());
    EXPECT_EQ(database(), database());
    EXPECT_NE(Resources::load<BlueprintDatabase>("BlueprintDatabase"), nullptr);
}

TEST_F(ItemResourcesTest, KeyBindingsAreLetterCodes) {
    const auto keys = Resources::load<KeyBindings>("InputManager");
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->reloadWeapon, 'r');
    EXPECT_EQ(keys->throwGrenade, 'g');
    // A set drops repeats, so a size of 3 means that no two panels share a key.
    const std::set<int32_t> read = {keys->InventoryKeyCode, keys->CharacterSystemKeyCode,
                                    keys->CraftSystemKeyCode};
    EXPECT_EQ(read.size(), 3u);
    for (int32_t code : read) EXPECT_TRUE(code >= 'a' && code <= 'z') << code;
}

// A data folder whose files are damaged or missing gives empty assets and log lines, no crash.
TEST_F(ItemResourcesTest, DamagedDataFilesGiveEmptyAssets) {
    // The random suffix keeps test runs that share the temporary folder from using each other's
    // files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("castaway-items-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir / "items");
    // One file breaks off in the middle of an entry, the next is empty, and PlayerStorage.json is
    // not written at all, so three kinds of damage are covered.
    std::ofstream(dir / "items" / "ItemDatabase.json") << R"({"itemList":[{"itemID":36,)";
    std::ofstream(dir / "items" / "InputManager.json") << "";

    const char* saved = std::getenv("CASTAWAY_DATA_ROOT");
    // The value is copied into a string because the pointer from getenv may no longer be valid
    // after setenv.
    const std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
    ::setenv("CASTAWAY_DATA_ROOT", dir.c_str(), 1);
    {
        engine::LogCapture log;
        const auto db = database();
        ASSERT_NE(db, nullptr);
        EXPECT_TRUE(db->itemList.empty());
        EXPECT_EQ(db->getItemByID(36), nullptr);
        EXPECT_TRUE(log.contains("ItemDatabase"));

        const auto keys = Resources::load<KeyBindings>("InputManager");
        ASSERT_NE(keys, nullptr);
        // Nothing could be read from the empty file, so this value comes from the defaults of
        // KeyBindings itself.
        EXPECT_EQ(keys->reloadWeapon, 'r');
        EXPECT_TRUE(log.contains("InputManager"));

        EXPECT_NE(Resources::load<ItemDataBaseList>("PlayerStorage"), nullptr);
        EXPECT_TRUE(log.contains("PlayerStorage.json"));
    }
    // Puts the variable back for the tests that follow. If it was not set before, it is removed,
    // since an empty value is not the same as none.
    if (previous) {
        ::setenv("CASTAWAY_DATA_ROOT", previous->c_str(), 1);
    } else {
        ::unsetenv("CASTAWAY_DATA_ROOT");
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
