/*
 * Builds the island's terrain from the real layouts and checks that the game can be played on it.
 * The layout's groups are expanded into single objects with a position and a footprint, and the
 * height field is sampled under them for sea, rocks and the way on foot. One island is made on
 * first use and shared by the tests, which read it without changing it. The last test copies its
 * height field into Physics and fells a tree on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <queue>
#include <string>
#include <vector>

#include "content/island/IslandLayout.h"
#include "content/island/IslandObjects.h"
#include "content/island/IslandTerrain.h"
#include "content/scenes/GamePlayGround.h"
#include "content/scenes/GamePlayLayout.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "stations/NodeSupport.h"

namespace {

using engine::HeightField;
using engine::Vector3;

constexpr float kDry = island::kSeaLevel + 0.2f;  // the least height of ground that stays dry
constexpr float kRockHalf = 1.0f;                 // half the width of a rock's collider

struct Placed {
    // Area, kind, group name and index joined by spaces. It serves failure messages, and the rock
    // test also reads the kind out of it.
    std::string what;
    Vector3 at;
    float radius;  // the footprint that must be dry
};

struct Island {
    IslandLayout layout = loadIslandLayout();
    GamePlayLayout gameplay = loadGamePlayLayout();
    // Made from the two layouts above, so it has to stay declared after them: members are
    // initialised in the order of their declaration.
    HeightField field = island::makeTerrain(layout, gamePlayLandPlaces(gameplay));

    std::vector<Placed> objects() const {
        std::vector<Placed> out;
        for (const IslandArea& area : layout.areas)
            for (const IslandGroup& g : area.groups)
                for (int i = 0; i < g.count; ++i) {
                    // Group positions are relative to their area. Height stays 0 because the tests
                    // use x and z alone and sample the terrain for the rest.
                    const Vector3 centre{area.x + g.x, 0, area.z + g.z};
                    const float radius =
                        g.kind == "Tree" || g.kind == "Palm" ? 0.8f : (g.kind == "Stone" ? 1.2f : 0.4f);
                    out.push_back({area.name + " " + g.kind + " " + g.name + " " + std::to_string(i),
                                   spreadPosition(centre, g.radius, i, g.count), radius});
                }
        return out;
    }
};

const Island& island() {
    // Built once, on the first call, so the tests don't pay for the terrain again. It is const
    // because they share it.
    static const Island made;
    return made;
}

TEST(IslandTerrainTest, EveryObjectOfTheLayoutStandsOnDryGround) {
    const Island& is = island();
    ASSERT_TRUE(is.field.isValid());
    ASSERT_FALSE(is.layout.areas.empty());
    for (const Placed& p : is.objects()) {
        // Nine points are sampled: the centre and the edges and corners of a square around it. For
        // a tree with radius 0.8 the offsets are -0.8, 0 and 0.8 on both axes.
        for (float dx : {-p.radius, 0.0f, p.radius})
            for (float dz : {-p.radius, 0.0f, p.radius}) {
                const float h = is.field.sampleHeight(p.at.x + dx, p.at.z + dz);
                ASSERT_GE(h, kDry) << p.what << " at " << p.at.x << "," << p.at.z << " is at sea";
            }
    }
    for (Vector3 p : gamePlayLandPlaces(is.gameplay))
        EXPECT_GE(is.field.sampleHeight(p.x, p.z), kDry) << "place " << p.x << "," << p.z << " is at sea";
}

TEST(IslandTerrainTest, NothingOfTheLayoutStartsInsideARock) {
    const Island& is = island();
    std::vector<Placed> rocks, others;
    // Objects of the kind "Stone" count as rocks. The spaces around the word make it match as a
    // whole word within the description.
    for (const Placed& p : is.objects())
        (p.what.find(" Stone ") != std::string::npos ? rocks : others).push_back(p);
    ASSERT_FALSE(rocks.empty());
    for (const Placed& o : others)
        for (const Placed& r : rocks) {
            // Two squares overlap when they do so on both axes, and half the object's footprint is
            // enough to count. A tree has a limit of 1 + 0.8 * 0.5 = 1.4, so 1.3 away on both axes
            // is inside, while 1.5 away on one axis is clear.
            const bool inside = std::fabs(o.at.x - r.at.x) < kRockHalf + o.radius * 0.5f &&
                                std::fabs(o.at.z - r.at.z) < kRockHalf + o.radius * 0.5f;
            EXPECT_FALSE(inside) << o.what << " lies inside " << r.what;
        }
}

TEST(IslandTerrainTest, TheSwimAshoreStartsInDeepWaterAndEndsOnTheBeach) {
    const Island& is = island();
    const float swimDepth = 1.3f;  // the player's swimming depth
    const Vector3 start = is.gameplay.missionStart(1);
    const Vector3 tow = is.gameplay.mission1Tow.vector();
    const Vector3 beach = is.gameplay.mission1EndPoint.vector();
    // The ground must be more than the swimming depth below the sea at the start and at the tow,
    // so the player swims at both points.
    EXPECT_LT(is.field.sampleHeight(start.x, start.z), island::kSeaLevel - swimDepth);
    EXPECT_LT(is.field.sampleHeight(tow.x, tow.z), island::kSeaLevel - swimDepth);
    const float shore = is.field.sampleHeight(beach.x, beach.z);
    EXPECT_GE(shore, kDry);
    EXPECT_LT(shore, 2.0f) << "the end point lies on the low sand of the beach";
}

// Every place of every mission can be walked to from the beach: a path of dry cells, none steeper
// than the player climbs.
TEST(IslandTerrainTest, EveryMissionPlaceIsReachableOnFootFromTheBeach) {
    const Island& is = island();
    const HeightField& f = is.field;
    // The greatest height step between neighbouring cells for a climb of 44 degrees. Its tangent
    // is about 0.966, so cells one unit apart may differ by up to about 0.97.
    const float maxRise = std::tan(44.0f * 3.14159265f / 180) * f.cellSize;
    // Rounds a position to the nearest grid point and returns its row-major index into the
    // heights. There is no bounds check, so the position has to lie on the field.
    auto cellOf = [&](Vector3 p) {
        const int c = static_cast<int>(std::lround((p.x - f.origin.x) / f.cellSize));
        const int r = static_cast<int>(std::lround((p.z - f.origin.z) / f.cellSize));
        return r * f.columns + c;
    };
    std::vector<char> seen(f.heights.size(), 0);
    std::queue<int> open;
    const int from = cellOf(is.gameplay.mission1EndPoint.vector());
    // Cells are marked when they are queued, not when they are taken out, so none enters the queue
    // twice.
    seen[static_cast<size_t>(from)] = 1;
    open.push(from);
    while (!open.empty()) {
        const int at = open.front();
        open.pop();
        const int c = at % f.columns, r = at / f.columns;
        // Steps go along the axes alone. A diagonal step covers a longer distance, and maxRise
        // would not fit it.
        const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& s : steps) {
            const int nc = c + s[0], nr = r + s[1];
            // Must come before the index is computed: column -1 of one row would otherwise turn
            // into the last cell of the row before.
            if (nc < 0 || nr < 0 || nc >= f.columns || nr >= f.rows) continue;
            const int next = nr * f.columns + nc;
            if (seen[static_cast<size_t>(next)] || f.heightAt(nc, nr) < kDry) continue;
            // The absolute difference bars steep descents as well as steep climbs, so a path that
            // is found can also be walked back.
            if (std::fabs(f.heightAt(nc, nr) - f.heightAt(c, r)) > maxRise) continue;
            seen[static_cast<size_t>(next)] = 1;
            open.push(next);
        }
    }
    std::vector<Vector3> places = gamePlayLandPlaces(is.gameplay);
    // The objects of the layout have to be reachable too, not just the mission places.
    for (const Placed& p : is.objects()) places.push_back(p.at);
    for (Vector3 p : places)
        EXPECT_TRUE(seen[static_cast<size_t>(cellOf(p))]) << p.x << "," << p.z << " is cut off";
}

TEST(IslandTerrainTest, TheIslandHasRockyHeightsAndTheSameLayoutGivesTheSameHeights) {
    const Island& is = island();
    const auto [low, high] = std::minmax_element(is.field.heights.begin(), is.field.heights.end());
    EXPECT_GT(*high, 6.0f);
    EXPECT_LT(*low, island::kSeaLevel - 5);
    // The heights are compared without a tolerance, so the terrain may depend on nothing but the
    // layout and the places passed in.
    const HeightField again = island::makeTerrain(is.layout, gamePlayLandPlaces(is.gameplay));
    EXPECT_EQ(again.heights, is.field.heights);
}

// A tree of the forest, felled on the island's own ground, topples and lies still on the terrain
// within the six seconds before its trunk is taken away.
TEST(IslandTerrainTest, AFelledForestTreeFallsAndComesToRestOnTheTerrain) {
    engine::Engine engine;
    const Island& is = island();
    // Physics takes shared ownership of a height field, so it gets a copy and the shared island
    // stays untouched.
    auto field = std::make_shared<HeightField>(is.field);
    engine::Physics::setTerrain(field);
    const IslandArea* forest = nullptr;
    for (const IslandArea& area : is.layout.areas)
        if (area.name == "Forest") forest = &area;
    ASSERT_NE(forest, nullptr);
    const Vector3 at{forest->x, field->sampleHeight(forest->x, forest->z), forest->z};
    engine::GameObject* tree = island::makeTree(nullptr, at);
    // Half a second at 60 frames a second, enough to show a standing tree that sinks or slides.
    for (int i = 0; i < 30; ++i) engine.frame(1.0f / 60);
    EXPECT_EQ(tree->transform().position(), at) << "a standing tree stays put";

    nodes::fall(*tree, true, 6.0f);
    // Five seconds of the six given to fall(), so the trunk still exists when it is examined.
    for (int i = 0; i < 5 * 60; ++i) engine.frame(1.0f / 60);
    ASSERT_NE(engine::GameObject::find("Tree"), nullptr) << "still there before its time is up";
    // The up vector's y is the cosine of the tilt: 1 when upright, and below 0.3 from about 73
    // degrees on. That leaves room for a trunk resting on a slope.
    EXPECT_LT(std::fabs(tree->transform().up().y), 0.3f) << "lying down";
    auto* body = tree->getComponent<engine::Rigidbody>();
    EXPECT_LT(body->velocity.magnitude(), 0.2f) << "at rest";
    // A point 4.5 units up the trunk's own axis, carried into the world. Its height above the
    // ground must be between 0.25 and 0.95, which allows for the trunk's thickness and uneven
    // ground.
    const Vector3 middle = tree->transform().transformPoint({0, 4.5f, 0});
    EXPECT_NEAR(middle.y - field->sampleHeight(middle.x, middle.z), 0.6f, 0.35f)
        << "on the ground, not in it";
    // The terrain setting is static and would otherwise stay in place for later tests.
    engine::Physics::setTerrain(nullptr);
}

}  // namespace
