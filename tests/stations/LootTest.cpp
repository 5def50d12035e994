/*
 * Checks how ground loot and chests are scattered over the shore from the item database. Each test
 * may first seed the random generator or replace the database's list, then scatters and reads the
 * results back from the Loot and Chests children of the environment object. Both scatterers leave
 * out the first and last database entries, but they differ in what else makes an entry drawable.
 * The last test follows one chest further, from its contents to the panel that shows them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "items/StorageInventory.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "stations/PickUpItem.h"
#include "stations/RandomChestLootSystem.h"
#include "stations/RandomLootSystem.h"
#include "stations/StationFixture.h"

namespace stationtest {
namespace {

// The scatterers over the level shore of the game scene, with the real item database unless a
// test changes the shared instance.
class LootTest : public StationTest {
protected:
    LootTest() {
        database = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
        begin();
    }

    // Places both scatterers, as the game scene does, and runs the frame in which they start.
    void scatter() {
        // Overwrites the pointer without destroying an earlier environment, so a test that
        // scatters again has to destroy the old one itself first.
        environment = GameObject::create("Environment");
        stations_content::placeScatterers(*environment, stations_content::shoreTerrain());
        step();
    }
    std::vector<PickUpItem*> loot() const {
        // The result of find is used unchecked, so scatter must have run before. The parent exists
        // even when nothing could be placed, and the list is then empty.
        GameObject* parent = environment->transform().find("Loot")->gameObject();
        return parent->getComponentsInChildren<PickUpItem>();
    }
    std::vector<StorageInventory*> chests() const {
        GameObject* parent = environment->transform().find("Chests")->gameObject();
        return parent->getComponentsInChildren<StorageInventory>();
    }
    // Every scattered thing as text: loot ids and positions, chest contents and positions.
    std::string scattered() const {
        // Gives two runs a form that can be compared in one step. Item 43 at x 12.5 and z 30 reads
        // as "43(12.500000,30.000000)", and a chest stack of five as " 43x5". Height is left out,
        // and the order of the children counts as part of the result.
        std::string out;
        auto at = [](const engine::Transform& t) {
            const Vector3 p = t.localPosition();
            return "(" + std::to_string(p.x) + "," + std::to_string(p.z) + ")";
        };
        for (PickUpItem* g : loot()) out += std::to_string(g->item->itemID) + at(g->transform()) + " ";
        for (StorageInventory* c : chests()) {
            out += "chest" + at(c->transform());
            for (const auto& item : c->storageItems)
                out += " " + std::to_string(item->itemID) + "x" + std::to_string(item->itemValue);
            out += "; ";
        }
        return out;
    }

    std::shared_ptr<ItemDataBaseList> database;
    GameObject* environment = nullptr;
};

TEST_F(LootTest, TheDefaultsScatterTenItemsAndTenChestsOfTwoToNineStacks) {
    const int first = database->itemList.front()->itemID;
    const int last = database->itemList.back()->itemID;
    scatter();
    const engine::HeightField shore = *stations_content::shoreTerrain();
    // Nothing may lie within 5 units of an edge of the terrain, the limits themselves being
    // allowed.
    auto inside = [&](const engine::Transform& t) {
        const Vector3 p = t.localPosition();
        return p.x >= 5 && p.x <= shore.width() - 5 && p.z >= 5 && p.z <= shore.depth() - 5;
    };
    ASSERT_EQ(loot().size(), 10u);
    for (PickUpItem* g : loot()) {
        EXPECT_NE(g->item->itemID, first);
        EXPECT_NE(g->item->itemID, last);
        EXPECT_FALSE(g->item->itemModel.path.empty());
        EXPECT_TRUE(inside(g->transform()));
        EXPECT_EQ(g->transform().localPosition().y, 0);
    }
    ASSERT_EQ(chests().size(), 10u);
    for (StorageInventory* chest : chests()) {
        EXPECT_GE(chest->storageItems.size(), 2u);
        EXPECT_LE(chest->storageItems.size(), 9u);
        EXPECT_TRUE(inside(chest->transform()));
        EXPECT_TRUE(chest->inventory && chest->inventory->compareTag("Storage"));
        for (const auto& item : chest->storageItems) {
            SCOPED_TRACE(item->itemName);
            EXPECT_GE(item->rarity, 1);
            EXPECT_GE(item->itemValue, 1);
            // The amount stays below maxStack, except that one unit must remain possible: a
            // maxStack of 5 allows 1 to 4, and a maxStack of 1 is raised to 2 here, which leaves
            // exactly 1.
            EXPECT_LT(item->itemValue, std::max(item->maxStack, 2));
            EXPECT_NE(item->itemID, first);
            EXPECT_NE(item->itemID, last);
        }
    }
}

TEST_F(LootTest, TheSameSeedScattersTheSameAndAnotherSeedDiffers) {
    engine::Random::seed(11);
    scatter();
    const std::string once = scattered();
    GameObject::destroyImmediate(environment);
    // Seeding again directly before the scatter restarts the random sequence; without it the
    // second run would continue where the first one stopped.
    engine::Random::seed(11);
    scatter();
    EXPECT_EQ(scattered(), once);
    GameObject::destroyImmediate(environment);
    engine::Random::seed(12);
    scatter();
    EXPECT_NE(scattered(), once);
}

TEST_F(LootTest, ADatabaseWithNothingToDrawPlacesNothingInsteadOfHanging) {
    auto item = [](int id, const char* model, int rarity) {
        auto i = std::make_shared<Item>();
        i->itemID = id;
        i->itemModel.path = model;
        i->rarity = rarity;
        return i;
    };
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<Item>> items;
    };
    // Each list leaves nothing between the first and last entries that can be drawn. In the second
    // case the two usable items are exactly the ones left out, and in the third there is no entry
    // between them at all. A scatterer that kept drawing until it hit a usable item would never
    // return.
    const std::vector<Case> cases = {
        {"no model, no rarity", {item(1, "", 0), item(2, "", 0), item(3, "", 0)}},
        {"only the first and last entries usable", {item(1, "M", 50), item(2, "", 0), item(3, "M", 50)}},
        {"two entries", {item(1, "M", 50), item(2, "M", 50)}},
        {"empty", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database->itemList = c.items;
        // A new capture for each case, started before the scatter, so a message logged by an
        // earlier case cannot satisfy the checks below.
        engine::LogCapture log;
        scatter();
        EXPECT_TRUE(loot().empty());
        EXPECT_TRUE(chests().empty());
        EXPECT_TRUE(log.contains("RandomLootSystem"));
        EXPECT_TRUE(log.contains("RandomChestLootSystem"));
        GameObject::destroyImmediate(environment);
    }
}

TEST_F(LootTest, OnlyDrawableEntriesAreChosenHoweverRare) {
    auto item = [](int id, const char* model, int rarity, int maxStack) {
        auto i = std::make_shared<Item>();
        i->itemID = id;
        i->itemModel.path = model;
        i->rarity = rarity;
        i->maxStack = maxStack;
        return i;
    };
    // Ground loot needs a model but no rarity, which leaves only item 3; chests need a rarity but
    // no model, which leaves only item 2. Items 1 and 4 meet both conditions and are still never
    // drawn, because they are the ends of the list.
    database->itemList = {item(1, "M", 99, 5), item(2, "", 1, 1), item(3, "M", 0, 5), item(4, "M", 99, 5)};
    scatter();
    std::set<int> looted, stored;
    for (PickUpItem* g : loot()) looted.insert(g->item->itemID);
    for (StorageInventory* c : chests())
        for (const auto& i : c->storageItems) {
            stored.insert(i->itemID);
            EXPECT_EQ(i->itemValue, 1) << "a maxStack of 1 gives one unit";
        }
    EXPECT_EQ(looted, (std::set<int>{3}));
    EXPECT_EQ(stored, (std::set<int>{2}));
}

TEST_F(LootTest, AChestKeepsItsLootAndOpensItInTheChestPanel) {
    // A saved storage box is put in place so the test can tell whether the chest reads from it or
    // writes over it.
    keys::dataStorage.set(R"({"Items":[{"itemID":43,"itemValue":5}]})");
    scatter();
    StorageInventory* chest = chests().front();
    step();
    std::vector<std::string> loot;
    for (const auto& item : chest->storageItems)
        loot.push_back(item->itemName + " x" + std::to_string(item->itemValue));
    ASSERT_FALSE(loot.empty());
    // A chest holds at least two stacks, so a list of just "Stone x5" could only have come from
    // the saved box.
    EXPECT_NE(loot, std::vector<std::string>{"Stone x5"}) << "the chest is not a copy of the storage box";

    // The storage button shows only after a frame has run with the player at the chest, so the
    // position and both player references are set before the step.
    player->transform().setPosition(chest->transform().position());
    controller->player().PlayerObj = player;
    chest->player = player;
    step();
    EXPECT_TRUE(chest->StorageButton->activeSelf());
    chest->openstorage();
    runSeconds(0.6f);
    ASSERT_TRUE(ui.chestPanel->activeSelf());
    std::vector<std::string> shown;
    for (const auto& item : ui.chestPanel->getComponent<Inventory>()->getItemList())
        shown.push_back(item->itemName + " x" + std::to_string(item->itemValue));
    // Compares order as well as names and amounts, so the panel must list the stacks as the chest
    // stores them.
    EXPECT_EQ(shown, loot);
    EXPECT_EQ(keys::dataStorage.get(), R"({"Items":[{"itemID":43,"itemValue":5}]})");
}

}  // namespace
}  // namespace stationtest
