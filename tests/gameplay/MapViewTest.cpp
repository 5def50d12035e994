#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GamePlayFixture.h"
#include "content/scenes/MapView.h"
#include "persistence/PrefKeys.h"
#include "platform/packages/minimap/Minimap.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class MapViewTest : public GamePlayTest {
protected:
    void SetUp() override {
        GamePlayTest::SetUp();
        keys::tutorial1.set("Yes");
        keys::tutorial2.set("Yes");
    }
    MapView& view(const std::string& path) const {
        engine::Transform* t = gc().hud().Canvess->transform().find(path);
        EXPECT_NE(t, nullptr) << path;
        return *t->gameObject()->getComponent<MapView>();
    }
    static std::vector<std::string> names(const std::vector<GameObject*>& marks) {
        std::vector<std::string> out;
        for (GameObject* m : marks) out.push_back(m->name());
        return out;
    }
    // Where `world` should show on `map`, in the map's own units from its centre.
    static Vector2 expectedAt(MapView& map, Vector3 world) {
        const Vector2 at = map.frame().toMap(world.x, world.z);
        const Vector2 size = engine::RectTransform::of(*map.gameObject()).rect().size();
        return {(at.x - 0.5f) * size.x, (at.y - 0.5f) * size.y};
    }
    static Vector2 shownAt(GameObject& mark) { return engine::RectTransform::of(mark).anchoredPosition(); }
};

// Both maps show the island drawn from the terrain, the player where the player stands turned to
// the player's heading, the mission's goal and each station once it is built.
TEST_F(MapViewTest, TheMapsMarkThePlayerTheGoalAndTheBuiltStations) {
    keys::mission.set(4);  // the mission with an end point to reach
    enter();
    run(0.1);
    GameObject* player = gc().player().PlayerObj.get();
    player->transform().setPosition({30, 1, 20});
    player->transform().setRotation(engine::Quaternion::euler({0, 90, 0}));  // facing east
    for (const char* path : {"MiniMap/Picture", "FullMap/Picture"}) {
        SCOPED_TRACE(path);
        MapView& map = view(path);
        map.refresh();
        auto* image = map.getComponent<engine::Image>();
        ASSERT_TRUE(image->sprite && image->sprite->hasPixels()) << "the island's picture is drawn";
        EXPECT_EQ(image->sprite, view("MiniMap/Picture").getComponent<engine::Image>()->sprite)
            << "drawn once for both maps";
        EXPECT_EQ(names(map.shownMarks()), (std::vector<std::string>{"Mark-Player", "Mark-Goal"}));

        GameObject& you = *map.shownMarks()[0];
        const Vector2 at = shownAt(you), want = expectedAt(map, player->transform().position());
        EXPECT_NEAR(at.x, want.x, 0.01f);
        EXPECT_NEAR(at.y, want.y, 0.01f);
        const Vector3 arrow = you.transform().up();  // the arrow's point, in the canvas
        EXPECT_NEAR(arrow.x, 1, 0.01f) << "facing east points right";
        EXPECT_NEAR(arrow.y, 0, 0.01f);

        const Vector3 goal = gc().world().Missions->transform().find("Mission4/EndPoint")->position();
        const Vector2 goalAt = shownAt(*map.shownMarks()[1]), goalWant = expectedAt(map, goal);
        EXPECT_NEAR(goalAt.x, goalWant.x, 0.01f);
        EXPECT_NEAR(goalAt.y, goalWant.y, 0.01f);
    }

    gc().world().Campfire->setActive(true);  // built
    run(0.6);                        // the maps look for markers twice a second
    MapView& map = view("MiniMap/Picture");
    map.refresh();
    EXPECT_EQ(names(map.shownMarks()),
              (std::vector<std::string>{"Mark-Player", "Mark-Goal", "Mark-Station"}));
    const Vector2 fireAt = shownAt(*map.shownMarks()[2]);
    const Vector2 fireWant = expectedAt(map, gc().world().Campfire->transform().position());
    EXPECT_NEAR(fireAt.x, fireWant.x, 0.01f);
    EXPECT_NEAR(fireAt.y, fireWant.y, 0.01f);
}

// The full-map button shows the full map's panel and the close button by the minimap hides it.
TEST_F(MapViewTest, TheFullMapPanelShowsWhileTheFullMapIsOpen) {
    keys::mission.set(5);
    enter(kWithoutWorld);
    GameObject* panel = gc().hud().Canvess->transform().find("FullMap")->gameObject();
    EXPECT_FALSE(panel->activeSelf());
    auto* minimap = gc().hud().MiniMap->getComponent<engine::Minimap>();
    minimap->callOperation("OpenFullMap");
    EXPECT_TRUE(panel->activeSelf());
    minimap->callOperation("CloseFullMap");
    EXPECT_FALSE(panel->activeSelf());
}

// Without a renderer (the console) the maps draw nothing and place no marks.
TEST_F(MapViewTest, TheConsoleDrawsNoMap) {
    keys::mission.set(4);
    enter();
    run(1);
    MapView& map = view("MiniMap/Picture");
    EXPECT_EQ(map.getComponent<engine::Image>()->sprite, nullptr);
    EXPECT_TRUE(map.shownMarks().empty());
}

}  // namespace
