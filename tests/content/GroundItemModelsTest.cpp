/*
 * Follows items from the database onto the ground and checks that they show their own model, keep
 * their name and rest at the right height. The fixture registers the resources and templates,
 * loads the item database and gives the static Physics a sloping terrain with water at height 0.
 * Items then reach the ground by a direct spawn, by the island's ground item maker, by a drop or
 * by the scatterers. A shared helper compares the mesh they show with the one the model store
 * returns for the item's model path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/InventoryTemplates.h"
#include "content/island/IslandObjects.h"
#include "content/models/IslandModels.h"
#include "content/models/ItemModels.h"
#include "content/stations/StationContent.h"
#include "items/GroundDrop.h"
#include "items/ItemDataBaseList.h"
#include "items/ItemResources.h"
#include "items/StorageInventory.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "stations/PickUpItem.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// A terrain 100 by 60 units from (-20, 0, -10) that rises one unit a unit eastward, from 40 units
// under the water at its west edge to 60 above it at the east edge: the west 40 units are sea.
std::shared_ptr<engine::HeightField> slope() {
    auto field = std::make_shared<engine::HeightField>();
    // 101 points at a spacing of 1 span 100 units, as the last column closes the final cell; 61
    // rows span 60 in the same way.
    field->columns = 101;
    field->rows = 61;
    field->cellSize = 1;
    field->origin = {-20, 0, -10};
    // Heights are stored row by row. Column c lies at x = c - 20 and is c - 40 high, so the ground
    // height is x - 20: -10 at x 10, 0 at x 20 and 10 at x 30.
    for (int r = 0; r < field->rows; ++r)
        for (int c = 0; c < field->columns; ++c) field->heights.push_back(static_cast<float>(c) - 40);
    return field;
}

// The items' models with the real item database, over a sloping shore at sea level 0.
class GroundItemModels : public ::testing::Test {
protected:
    GroundItemModels() {
        registerItemResources();
        registerInventoryTemplates();
        models::registerItemModels();
        stations_content::registerStationTemplates();
        // The cache goes after the registrations and before the load, so the database comes from
        // what was just registered and not from an object an earlier test cached.
        engine::Resources::clearCache();
        database = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
        // Physics shares this height field with the fixture, so a test can still change the
        // heights after this call.
        engine::Physics::setTerrain(terrain);
        engine::Physics::setWaterLevel(0.0f);
    }
    ~GroundItemModels() override {
        engine::Physics::setTerrain(nullptr);
        // An empty value takes the water away, which is not the same as water at height 0. Terrain
        // and water are static and would otherwise carry over into the next test.
        engine::Physics::setWaterLevel(std::nullopt);
    }

    // The model `ground` shows, nullptr when it shows none.
    static std::shared_ptr<const engine::Mesh> look(const GameObject& ground) {
        const auto* renderer = ground.getComponent<engine::MeshRenderer>();
        return renderer ? renderer->mesh : nullptr;
    }
    // Expects `ground` to show the model of `item`, a drawable mesh that rests on its origin.
    static void expectWearsItsModel(const GameObject& ground, const Item& item) {
        // A fatal failure leaves this helper but not the test that called it, so a loop over items
        // goes on with the next one.
        const auto mesh = look(ground);
        ASSERT_NE(mesh, nullptr) << ground.name() << " shows nothing";
        // Shared pointers are compared, so an equal but separately built mesh would fail: the item
        // must use the shared model.
        EXPECT_EQ(mesh, models::mesh(models::itemModelName(item.itemModel.path))) << item.itemModel.path;
        EXPECT_EQ(mesh->validate(), "");
        EXPECT_GT(mesh->triangleCount(), 0);
        EXPECT_NEAR(mesh->bounds.min.y, 0, 1e-4f) << "rests on the ground, neither sunk in nor afloat";
    }

    // Places the loot and chest scatterers over the terrain, as the game scene does, runs the
    // frame in which they scatter and returns the loot.
    std::vector<PickUpItem*> scatter() {
        // Kept in a member because a test also looks up the chests under it once the loot has been
        // returned.
        environment = GameObject::create("Environment");
        stations_content::placeScatterers(*environment, terrain);
        engine.runFrames(1);
        return environment->transform().find("Loot")->gameObject()->getComponentsInChildren<PickUpItem>();
    }

    engine::Engine engine;
    // Built before the constructor body runs, which hands it to Physics.
    std::shared_ptr<engine::HeightField> terrain = slope();
    GameObject* environment = nullptr;
    std::shared_ptr<ItemDataBaseList> database;
};

TEST_F(GroundItemModels, EveryItemOnTheGroundShowsItsOwnModelAndKeepsItsName) {
    // With an empty database the loop below would pass without checking anything.
    ASSERT_FALSE(database->itemList.empty());
    for (const auto& kind : database->itemList) {
        SCOPED_TRACE(kind->itemName);
        // The ground at x 10 is 10 units under the water. The item must still stay exactly here,
        // so a direct spawn does not lift it to the surface as a drop does.
        const Vector3 at{10, terrain->sampleHeight(10, 5), 5};
        // The spawned object gets a copy, so the database entry isn't the item that lies on the
        // ground.
        GameObject* spawned = PickUpItem::spawn(kind->getCopy(), at);
        EXPECT_EQ(spawned->name(), kind->itemName);
        EXPECT_EQ(spawned->transform().position(), at);
        expectWearsItsModel(*spawned, *kind);
        GameObject* placed = island::makeGroundItem(nullptr, at, kind->getCopy(), "", false);
        EXPECT_EQ(placed->name(), kind->itemName);
        expectWearsItsModel(*placed, *kind);
    }
}

TEST_F(GroundItemModels, APathWithoutAModelGivesAPlainGroundItem) {
    struct Case {
        const char* path;
        bool exists;
    };
    // "Models/Unicorn" is found as a resource although no mesh goes by that name, while "Unicorn"
    // without the folder is not found at all. The first gets as far as the model lookup and is
    // logged there; neither gives the object a mesh.
    const Case cases[] = {{"Models/Unicorn", true}, {"Unicorn", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(engine::Resources::exists(c.path), c.exists);
        auto item = database->getItemByID(46);
        // Changing the path leaves the item's name alone, so the object is still called "Meat"
        // below.
        item->itemModel.path = c.path;
        // Set up before the spawn, as that is the call whose log output is checked.
        engine::LogCapture log;
        GameObject* ground = PickUpItem::spawn(item, {10, 50, 5});
        EXPECT_EQ(log.contains("Models/Unicorn"), c.exists) << "a missing model is logged by its path";
        EXPECT_EQ(ground->name(), "Meat");
        EXPECT_EQ(look(*ground), nullptr);
        EXPECT_NE(ground->getComponent<engine::Collider>(), nullptr) << "the pick-up still sees it";
    }
}

TEST_F(GroundItemModels, ADroppedItemLiesOnTheGroundUnderWhereItWasLetGo) {
    struct Case {
        const char* name;
        Vector3 letGo;
        float restsAt;
    };
    // The slope is 10 high at x 30, so an item let go there at -5 has to be raised to 10. At x -10
    // the ground lies at -30 and the water at 0 is higher, so the item stops at 0.
    const Case cases[] = {
        {"held above a slope", {25.5f, 70, 4}, terrain->sampleHeight(25.5f, 4)},
        {"let go under the ground's level", {30, -5, 0}, terrain->sampleHeight(30, 0)},
        {"over the sea, afloat", {-10, 3, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto item = database->getItemByID(45);
        GameObject* dropped = GroundDrop::drop(item, c.letGo);
        ASSERT_NE(dropped, nullptr);
        EXPECT_EQ(dropped->name(), item->itemName);
        // The pick-up holds the very item that was dropped, not a copy, so whatever state it
        // carries stays with it.
        EXPECT_EQ(dropped->getComponent<PickUpItem>()->item, item);
        // A drop changes the height alone; x and z stay where the item was let go.
        EXPECT_EQ(dropped->transform().position(), (Vector3{c.letGo.x, c.restsAt, c.letGo.z}));
        expectWearsItsModel(*dropped, *item);
    }
}

TEST_F(GroundItemModels, LootLiesOnLandOnTheGroundAndShowsItsModel) {
    const auto loot = scatter();
    ASSERT_EQ(loot.size(), 10u);
    for (PickUpItem* ground : loot) {
        SCOPED_TRACE(ground->item->itemName);
        const Vector3 at = ground->transform().position();
        EXPECT_NEAR(at.y, terrain->sampleHeight(at.x, at.z), 1e-4f) << "on the ground";
        EXPECT_GE(at.y, 0) << "on land, not under the sea";
        EXPECT_EQ(ground->gameObject()->name(), ground->item->itemName);
        expectWearsItsModel(*ground->gameObject(), *ground->item);
    }
    const auto chests =
        environment->transform().find("Chests")->gameObject()->getComponentsInChildren<StorageInventory>();
    ASSERT_EQ(chests.size(), 10u);
    for (StorageInventory* chest : chests) {
        const Vector3 at = chest->transform().position();
        // Rounding down reads the ground at the whole-unit point at or below the chest's x and z.
        // A chest at x 20.5 is judged at x 20, where the height is exactly 0 and still counts as
        // land.
        EXPECT_GE(terrain->sampleHeight(std::floor(at.x), std::floor(at.z)), 0)
            << chest->gameObject()->name();
    }
}

TEST_F(GroundItemModels, OverASeaWithoutLandTheLootIsStillScatteredInsteadOfHanging) {
    // Physics and the scatterers use this same height field, so flattening it before scatter()
    // puts the whole area 3 units under water.
    for (float& h : terrain->heights) h = -3;
    const auto loot = scatter();
    EXPECT_EQ(loot.size(), 10u);
    // With no land to be found the loot lies on the sea bed at -3, not on the surface at 0 as a
    // dropped item would.
    for (PickUpItem* ground : loot) EXPECT_FLOAT_EQ(ground->transform().position().y, -3);
}

}  // namespace
