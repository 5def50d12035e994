/*
 * Builds islands from layouts and checks the objects that result, along with the loading of the
 * layout file and the spreading of a group over its disc. The fixture registers the item resources
 * and creates an "Env" object; tests then build under it and look the result up by component. The
 * mission checks pair child i of "Island" with layout.areas[i], so the builder and the lookup must
 * be given the same layout. Bad groups and a damaged file are judged by the log as well as by the
 * objects, because both are expected to be reported and passed over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "content/island/Island.h"
#include "items/ItemResources.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Resources.h"
#include "platform/data/TextFile.h"
#include "platform/packages/character/Animal.h"
#include "platform/packages/character/Weapon.h"
#include "platform/packages/character/WeaponHit.h"
#include "platform/packages/minimap/MinimapMarker.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "stations/CoconutCut.h"
#include "stations/PickUpItem.h"
#include "stations/ResourceHitDelivery.h"
#include "stations/StoneCut.h"
#include "stations/TreeCut.h"
#include "support/TempDir.h"

namespace {

using engine::GameObject;

// The island built from the shipped layout under an environment object.
class IslandTest : public ::testing::Test {
protected:
    IslandTest() {
        registerItemResources();
        engine::Resources::clearCache();
        environment = GameObject::create("Env");
    }
    // The delivery is reached through static functions and so outlives the fixture. Without this
    // call, an island built in one test would leave it installed for the next.
    ~IslandTest() override { ResourceHitDelivery::uninstall(); }

    // The objects of the area that serves `mission`.
    std::vector<GameObject*> areaObjects(const IslandLayout& layout, int mission) {
        // A mission listed by several areas gets the objects of them all in one list. Objects are
        // taken one level below the area; anything nested deeper is left out.
        std::vector<GameObject*> out;
        // Before an island is built this yields an empty list, so a count over it is zero and
        // nothing is dereferenced.
        engine::Transform* island = environment->transform().find("Island");
        if (!island) return out;
        for (size_t i = 0; i < layout.areas.size(); ++i) {
            const auto& missions = layout.areas[i].missions;
            if (std::find(missions.begin(), missions.end(), mission) == missions.end()) continue;
            // The index links layout and scene, which holds as long as there is one child per area
            // in layout order. An area without a child is skipped by the null test in the loop
            // condition.
            engine::Transform* area = island->getChild(static_cast<int>(i));
            for (int c = 0; area && c < area->childCount(); ++c)
                out.push_back(area->getChild(c)->gameObject());
        }
        return out;
    }
    // The result holds plain pointers, so collect them after building and do not destroy any of
    // the objects while the list is in use.
    std::vector<GameObject*> everything() {
        std::vector<GameObject*> out;
        environment->visit(true, [&](GameObject& g) {
            out.push_back(&g);
            return true;
        });
        return out;
    }

    // Declared before the object pointer and constructed before the constructor body, so an engine
    // exists when the first object is created. It is destroyed after the destructor body has run.
    engine::Engine engine;
    GameObject* environment = nullptr;
};

// A group of `count` objects of `kind`; ground items hold `amount` of item `id` under `tag`.
IslandGroup group(const std::string& kind, int count, int id = 0, const std::string& tag = "",
                  int amount = 1) {
    // Fields not set here keep their own defaults. A group made with kind "Animal" therefore names
    // no animal, which the test of bad groups relies on.
    IslandGroup g;
    g.kind = kind;
    g.count = count;
    g.item = id;
    g.tag = tag;
    g.amount = amount;
    return g;
}

// An object without a pick-up, or with one whose item is unset, counts as no match, so the
// predicate can be run on whatever an area holds.
bool groundItem(GameObject* g, int id) {
    auto* pick = g->getComponent<PickUpItem>();
    return pick && pick->item && pick->item->itemID == id;
}
// Compares the name held by the animal component, not the name of the object. The comparison is
// case-sensitive, hence "CROCODILE" in capitals beside "Rabbit" and "Stag".
bool animal(GameObject* g, const std::string& kind) {
    auto* a = g->getComponent<engine::Animal>();
    return a && a->name() == kind;
}

TEST_F(IslandTest, EveryMissionAreaHoldsWhatItsTaskAndRecipesNeed) {
    const IslandLayout layout = loadIslandLayout();
    buildIsland(*environment, layout);
    using Pred = std::function<bool(GameObject*)>;
    // Palms count as trees here because cutting either kind raises the same mission count.
    const Pred tree = [](GameObject* g) {
        return g->getComponent<TreeCut>() || g->getComponent<CoconutCut>();
    };
    const Pred rock = [](GameObject* g) { return g->getComponent<StoneCut>() != nullptr; };
    // These two build predicates for one id or one kind. They capture by value, so a predicate
    // stays valid after the call that made it returns.
    auto item = [](int id) { return Pred([id](GameObject* g) { return groundItem(g, id); }); };
    auto beast = [](std::string kind) { return Pred([kind](GameObject* g) { return animal(g, kind); }); };
    struct Need {
        int mission;
        const char* what;
        Pred match;
        int atLeast;
    };
    // The numbers count objects, not units: a pick-up holding 3 fibre adds one. The 20 fibre of
    // mission 11 thus means 20 separate pick-ups in the areas that serve it.
    const std::vector<Need> needs = {
        {2, "apples", item(36), 10},
        {3, "coconuts", item(37), 4},
        {5, "trees", tree, 3},
        {5, "wood for the axe", item(45), 5},
        {5, "stone for the axe", item(43), 3},
        {5, "fibre for the axe", item(38), 2},
        {6, "rocks", rock, 3},
        {6, "stone for the pickaxe", item(43), 5},
        {6, "wood for the pickaxe", item(45), 3},
        {7, "apples", item(36), 20},
        {8, "trees", tree, 5},
        {9, "fibre for 4 ropes", item(38), 12},
        {10, "rocks", rock, 10},
        {11, "fibre for 5 ropes and the box", item(38), 20},
        {12, "metal for the campfire", item(40), 5},
        {13, "rabbits", beast("Rabbit"), 2},
        {13, "metal for the knife", item(40), 2},
        {14, "stags", beast("Stag"), 4},
        {14, "fibre for the shelter", item(38), 40},
        {15, "rabbits", beast("Rabbit"), 5},
        {16, "crocodiles", beast("CROCODILE"), 4},
        {17, "stags", beast("Stag"), 5},
        {17, "metal for the bow", item(40), 5},
        {17, "fibre for the bow's ropes", item(38), 15},
        {18, "rocks", rock, 1},
        {18, "animals for rawhide", beast("Stag"), 5},
        {19, "stags", beast("Stag"), 10},
        {20, "stags for rawhide", beast("Stag"), 10},
        {21, "fibre", item(38), 8},
        {22, "stags for rawhide", beast("Stag"), 12},
        {22, "fibre", item(38), 40},
        {24, "wolves", beast("Wolf"), 6},
        {25, "screws", item(49), 5},
    };
    for (const Need& need : needs) {
        SCOPED_TRACE("mission " + std::to_string(need.mission) + ": " + need.what);
        int found = 0;
        for (GameObject* g : areaObjects(layout, need.mission)) found += need.match(g) ? 1 : 0;
        EXPECT_GE(found, need.atLeast);
    }
    // Missions 1, 4 and 23 have no row in the table above, so this loop is what checks that an
    // area serves them too.
    for (int mission = 1; mission <= 25; ++mission)
        EXPECT_TRUE(islandMissionCentre(layout, mission)) << "mission " << mission << " has no area";
}

TEST_F(IslandTest, NodesAnimalsAndGroundItemsAreBuiltTheWayTheGameFindsThem) {
    buildIsland(*environment);
    // Ties the tag of a ground item to the item id it must hold. Screws are missing on purpose,
    // since they are recognised by id 49 and checked in a branch of their own.
    const std::map<std::string, int> idOfTag = {{"Apple", 36}, {"Coconut", 37}, {"Fiber", 38},
                                                {"metal", 40}, {"Stone", 43},   {"Wood", 45}};
    const std::set<std::string> kinds = {"Rabbit", "Stag", "CROCODILE", "Wolf", "Bear"};
    std::set<std::string> kindsSeen;
    // These counts keep the test from passing on an empty island, where the loop below would have
    // nothing to check.
    int nodes = 0, hints = 0, screws = 0;
    for (GameObject* g : everything()) {
        SCOPED_TRACE(g->name());
        auto* collider = g->getComponent<engine::Collider>();
        if (g->getComponent<TreeCut>() || g->getComponent<CoconutCut>()) {
            ++nodes;
            // The tag matters as much as the component: the hit delivery does not reach a tree
            // that stands under another tag.
            EXPECT_EQ(g->tag(), g->getComponent<TreeCut>() ? "Wood" : "Coconut");
            ASSERT_TRUE(collider);
            EXPECT_EQ(collider->shape, engine::ColliderShape::Mesh);
            ASSERT_TRUE(g->getComponent<engine::Rigidbody>());
            // A standing tree or palm must be kinematic so that physics leaves it in place; the
            // fall later switches this off.
            EXPECT_TRUE(g->getComponent<engine::Rigidbody>()->isKinematic);
        } else if (g->getComponent<StoneCut>()) {
            ++nodes;
            EXPECT_EQ(g->tag(), "Stone");
            ASSERT_TRUE(collider);
            // Rocks named "Hint" are the ones that need a minimap marker, which is hidden again
            // once such a rock is broken.
            if (g->name() == "Hint") {
                ++hints;
                EXPECT_TRUE(g->getComponent<engine::MinimapMarker>());
            }
        } else if (auto* a = g->getComponent<engine::Animal>()) {
            EXPECT_TRUE(kinds.count(a->name()));
            kindsSeen.insert(a->name());
            EXPECT_TRUE(collider);
        } else if (auto* pick = g->getComponent<PickUpItem>()) {
            ASSERT_TRUE(pick->item);
            EXPECT_TRUE(collider);
            EXPECT_GE(pick->item->itemValue, 1);
            if (pick->item->itemID == 49) {
                ++screws;
                EXPECT_EQ(pick->item->itemName, "Screw");
                EXPECT_NE(g->tag(), "Screw") << "that tag turns a ground item into item 48";
                EXPECT_TRUE(g->getComponent<engine::MinimapMarker>());
            } else {
                // Stops here on an unlisted tag, because at() on the next line would throw for it.
                ASSERT_TRUE(idOfTag.count(g->tag()));
                EXPECT_EQ(pick->item->itemID, idOfTag.at(g->tag()));
            }
        }
    }
    EXPECT_GT(nodes, 0);
    EXPECT_GT(hints, 0);
    EXPECT_GT(screws, 0);
    // Each animal was already checked to be of a listed kind; equality adds that every one of the
    // five kinds occurs at least once.
    EXPECT_EQ(kindsSeen, kinds);
}

TEST_F(IslandTest, ToolHitsReachTheIslandsTreesOnceBuilt) {
    // One area serving mission 5 with a single tree. The test never installs the delivery itself,
    // so the hit below arrives only if building the island did so.
    const IslandLayout layout{{IslandArea{"Grove", {5}, 0, 0, 0, {group("Tree", 1)}}}};
    buildIsland(*environment, layout);
    EXPECT_TRUE(ResourceHitDelivery::installed());
    auto* tree = environment->getComponentInChildren<TreeCut>();
    ASSERT_TRUE(tree);
    // The object's name is what makes this weapon an axe. The scene has no game controller, and
    // the hit still counts without one.
    GameObject* axeObject = GameObject::create("Axe");
    engine::WeaponHit::deliver(axeObject->addComponent<engine::Weapon>(),
                               *tree->getComponent<engine::Collider>(), {});
    EXPECT_EQ(tree->hitcount, 1);
}

TEST_F(IslandTest, UnknownKindsAndItemsAreLoggedAndSkipped) {
    IslandArea area{"Odd", {5}, 0, 0, 0, {}};
    // The three bad groups come before the two good ones, so the test also shows that building
    // goes on after a skipped group.
    area.groups = {group("Volcano", 2), group("Ground", 1, 999, "Wood"), group("Animal", 1), group("Tree", 2),
                   group("Ground", 1, 38, "Fiber", 3)};
    engine::LogCapture log;
    buildIsland(*environment, IslandLayout{{area}});
    EXPECT_TRUE(log.contains("Volcano"));
    EXPECT_TRUE(log.contains("999"));
    EXPECT_TRUE(log.contains("without a kind"));
    EXPECT_EQ(environment->getComponentsInChildren<TreeCut>().size(), 2u);
    const auto picks = environment->getComponentsInChildren<PickUpItem>();
    ASSERT_EQ(picks.size(), 1u);
    // A count of 1 with an amount of 3 makes one pick-up worth three units, not three pick-ups.
    EXPECT_EQ(picks[0]->item->itemValue, 3);
    EXPECT_TRUE(environment->getComponentsInChildren<engine::Animal>().empty());
}

TEST_F(IslandTest, ADamagedLayoutFileGivesAnEmptyIslandAndALogLine) {
    support::TempDir root;
    std::filesystem::create_directories(root / "island");
    // The text breaks off inside the first area, so it cannot be parsed as JSON. A failed write
    // ends the test before the environment variable is touched.
    ASSERT_TRUE(engine::writeTextFile(root / "island" / "layout.json", "{\"areas\": [ {\"name\": "));
    const char* previous = std::getenv("CASTAWAY_DATA_ROOT");
    // The value is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    const std::string saved = previous ? previous : "";
    ::setenv("CASTAWAY_DATA_ROOT", root.path().c_str(), 1);
    engine::LogCapture log;
    const IslandLayout layout = loadIslandLayout();
    // Restored straight after the load, before any check. A variable that was not set is removed
    // again rather than left as an empty string, since the two states differ.
    if (previous)
        ::setenv("CASTAWAY_DATA_ROOT", saved.c_str(), 1);
    else
        ::unsetenv("CASTAWAY_DATA_ROOT");
    EXPECT_TRUE(layout.areas.empty());
    EXPECT_TRUE(log.contains("island layout is damaged"));
}

// A plain test without the fixture, as it only calls a function on positions and needs no engine
// or scene.
TEST(IslandSpread, ObjectsOfAGroupStayInTheirDiscOnDistinctSpots) {
    const engine::Vector3 centre{10, 2, -5};
    std::vector<engine::Vector3> seen;
    for (int i = 0; i < 30; ++i) {
        const engine::Vector3 p = spreadPosition(centre, 8, i, 30);
        // The small tolerance allows for rounding at the rim of the disc of radius 8.
        EXPECT_LE(engine::Vector3::distance(p, centre), 8.0f + 1e-4f);
        EXPECT_FLOAT_EQ(p.y, 2.0f);
        // Compares the new spot with all earlier ones, which makes 435 pairs for 30 objects. A
        // spacing above 0.5 rules out near-duplicates as well as equal positions.
        for (const engine::Vector3& q : seen) EXPECT_GT(engine::Vector3::distance(p, q), 0.5f);
        seen.push_back(p);
    }
}

}  // namespace
