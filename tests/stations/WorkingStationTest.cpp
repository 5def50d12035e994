/*
 * Checks that a station's key opens a craft grid within 3 units, and that a second press or
 * walking off closes it and moves its items to the backpack. The constructor wires player, grid
 * and station before one frame lets them start. The tests then move the player with standAt(), tap
 * the key and compare held() with inGrid().
 */
#include <gtest/gtest.h>

#include "items/CraftGrid.h"
#include "items/PlayerInventory.h"
#include "platform/input/Input.h"
#include "stations/NodeFixture.h"
#include "stations/WorkingStation.h"

namespace nodetest {
namespace {

constexpr int kKey = 'k';

// A work station at the origin whose key opens a craft grid; the player stands beside it and
// carries the binding that makes the backpack its main inventory.
class WorkingStationTest : public NodeTest {
protected:
    WorkingStationTest() {
        player->addComponent<PlayerInventory>(
            std::vector<engine::Ref<GameObject>>{controller->backpack().InventoryPannel});
        auto prefab = engine::Resources::load<engine::Prefab>("Prefabs/Panel - Inventory");
        grid = engine::instantiate(*prefab, &canvas->transform());
        grid->setName("CraftGrid");
        grid->setTag("CraftSystem");
        grid->addComponent<CraftGrid>();
        GameObject* bench = GameObject::create("Bench");
        station = bench->addComponent<WorkingStation>();
        station->openInventory = kKey;
        station->craftSystem = grid;
        standAt(1);
        step();
        engine::Input::reset();
    }
    // The input state is global to the program, so it is cleared here lest one test's key reach
    // the next.
    ~WorkingStationTest() override { engine::Input::reset(); }

    void standAt(float distance) { player->transform().setPosition({distance, 0, 0}); }
    void pressKey() {
        engine::Input::tap(kKey);
        step(2);
    }
    Inventory& gridInventory() const { return *grid->getComponent<Inventory>(); }
    int inGrid() const {
        int total = 0;
        // An item handed back can leave a view in its slot that is still being destroyed; such a
        // view no longer counts.
        for (GameObject* s : gridInventory().slots())
            if (auto item = Inventory::itemOf(s); item && !Inventory::itemViewOf(s)->isDestroying())
                total += item->itemValue;
        return total;
    }

    GameObject* grid = nullptr;
    WorkingStation* station = nullptr;
};

TEST_F(WorkingStationTest, TheKeyWithinReachOpensTheGridAndClosingHandsItsItemsBack) {
    EXPECT_EQ(station->craftInventory.get(), grid->getComponent<Inventory>());
    ASSERT_NE(station->cS.get(), nullptr);
    pressKey();
    EXPECT_TRUE(station->showCraftSystem);
    EXPECT_TRUE(grid->activeSelf());

    // Three wood in the grid must end as three in the backpack and none in the grid, moved and not
    // copied.
    gridInventory().addItemToInventory(45, 3);
    step();
    pressKey();
    EXPECT_FALSE(station->showCraftSystem);
    EXPECT_FALSE(grid->activeSelf());
    EXPECT_EQ(held("Wood"), 3);
    EXPECT_EQ(inGrid(), 0);
}

TEST_F(WorkingStationTest, TheKeyOutOfReachDoesNothing) {
    standAt(3.5f);
    step();
    pressKey();
    EXPECT_FALSE(station->showCraftSystem);
    EXPECT_FALSE(grid->activeSelf());
}

TEST_F(WorkingStationTest, WalkingOutOfReachHandsTheItemsBackAndCloses) {
    pressKey();
    gridInventory().addItemToInventory(43, 2);
    standAt(3);
    step();
    EXPECT_TRUE(grid->activeSelf()) << "3 units is still within reach";
    // No key is pressed here: crossing from 3 to 3.2 units is itself what closes the grid.
    standAt(3.2f);
    step();
    EXPECT_FALSE(station->showCraftSystem);
    EXPECT_FALSE(grid->activeSelf());
    EXPECT_EQ(held("Stone"), 2);
}

}  // namespace
}  // namespace nodetest
