#include <gtest/gtest.h>

#include <string>

#include "content/island/IslandMap.h"
#include "content/island/IslandTerrain.h"

namespace {

using engine::Color;
using engine::HeightField;

// A flat sea floor 80 m square with one square of land 20 m across whose centre is (cx, cz),
// coloured `land`.
HeightField seaWithLand(float cx, float cz, Color land) {
    HeightField f;
    f.cellSize = 2;
    f.origin = {-40, 0, -40};
    f.columns = f.rows = 41;
    for (int r = 0; r < f.rows; ++r)
        for (int c = 0; c < f.columns; ++c) {
            const float x = f.origin.x + static_cast<float>(c) * f.cellSize;
            const float z = f.origin.z + static_cast<float>(r) * f.cellSize;
            const bool dry = std::abs(x - cx) <= 10 && std::abs(z - cz) <= 10;
            f.heights.push_back(dry ? 2.0f : -6.0f);
            f.colors.push_back(dry ? land : Color{0, 0, 0, 1});
        }
    return f;
}

bool isSea(Color c) {
    return c.b > c.r + 0.1f;
}

TEST(IslandMapTest, TheFrameHoldsTheLandWithSeaAroundIt) {
    const HeightField f = seaWithLand(20, -10, Color{0.4f, 0.6f, 0.2f, 1});
    const island::MapFrame frame = island::mapFrameOf(f, island::kSeaLevel);
    for (float x : {10.0f, 30.0f})
        for (float z : {-20.0f, 0.0f}) {
            const engine::Vector2 at = frame.toMap(x, z);
            SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(z));
            EXPECT_GT(at.x, 0.02f);
            EXPECT_LT(at.x, 0.98f);
            EXPECT_GT(at.y, 0.02f);
            EXPECT_LT(at.y, 0.98f);
        }
    const engine::Vector2 centre = frame.toMap(20, -10);
    EXPECT_NEAR(centre.x, 0.5f, 0.01f) << "the land in the middle";
    EXPECT_NEAR(centre.y, 0.5f, 0.01f);
    EXPECT_GT(frame.toMap(20, 0).y, centre.y) << "north is up";
    EXPECT_GT(frame.toMap(30, -10).x, centre.x) << "east is to the right";
}

// The picture puts the land where the frame says, north up, in the ground's own colours over a
// blue sea, whichever corner of the field the land lies in.
TEST(IslandMapTest, ThePictureShowsTheLandNorthUpInItsColours) {
    const Color land{0.8f, 0.3f, 0.1f, 1};
    struct Case {
        float cx, cz;
    } cases[] = {{22, 22}, {-22, 22}, {-22, -22}, {22, -22}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cx) + ", " + std::to_string(c.cz));
        const HeightField f = seaWithLand(c.cx, c.cz, land);
        // The whole field as the frame, so that the land lies in one corner of the picture.
        const island::MapFrame frame{-40, -40, 80};
        const auto picture = island::drawIslandMap(f, frame, island::kSeaLevel, 64, "Map");
        ASSERT_TRUE(picture->hasPixels());
        EXPECT_EQ(picture->width, 64);
        const int col = c.cx > 0 ? 48 : 15, row = c.cz > 0 ? 15 : 48;  // rows run from the north edge
        const Color on = picture->pixel(col, row);
        EXPECT_FALSE(isSea(on));
        EXPECT_NEAR(on.r / on.g, land.r / land.g, 0.15f) << "the ground keeps its own hue";
        EXPECT_TRUE(isSea(picture->pixel(63 - col, 63 - row))) << "the opposite corner is sea";
        EXPECT_TRUE(isSea(picture->pixel(col, 63 - row)));
    }
}

TEST(IslandMapTest, AFieldWithoutLandIsAllSea) {
    HeightField f = seaWithLand(0, 0, Color{0.5f, 0.5f, 0.5f, 1});
    for (float& h : f.heights) h = -3;
    const island::MapFrame frame = island::mapFrameOf(f, island::kSeaLevel);
    EXPECT_GT(frame.size, 79.0f) << "the whole field";
    const auto picture = island::drawIslandMap(f, frame, island::kSeaLevel, 16, "Map");
    for (int y = 0; y < 16; y += 5)
        for (int x = 0; x < 16; x += 5) EXPECT_TRUE(isSea(picture->pixel(x, y))) << x << ", " << y;
}

}  // namespace
