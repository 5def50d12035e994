/*
 * Writes small files into a temporary folder and checks which of them become sprites, under what
 * names and with which pixels.
 */
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <fstream>

#include "platform/data/Resources.h"
#include "platform/ui/PictureFiles.h"
#include "platform/ui/Sprite.h"
#include "support/TempDir.h"

namespace {

TEST(PictureFiles, EveryPngBecomesASpriteByItsPathAndReplacesAStandIn) {
    support::TempDir dir;
    std::filesystem::create_directories(dir.path() / "Icons");
    // Red and green form the top row, blue and a fully transparent white the bottom one, so a
    // flipped or swapped picture would fail the pixel checks.
    const unsigned char pixels[2 * 2 * 4] = {255, 0, 0,   255, 0,   255, 0,   255,
                                             0,   0, 255, 255, 255, 255, 255, 0};
    ASSERT_TRUE(stbi_write_png((dir.path() / "Icons" / "Test Pebble.png").c_str(), 2, 2, 4, pixels, 8));
    std::ofstream(dir.path() / "notes.txt") << "not a picture";
    engine::Resources::registerLoader<engine::Sprite>("Icons/Test Pebble", [] {
        return engine::Sprite::solid("Icons/Test Pebble", 1, 1, engine::Color::black());
    });

    EXPECT_EQ(engine::registerPictureFiles(dir.path()), 1);
    auto sprite = engine::Sprite::load("Icons/Test Pebble");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->name, "Icons/Test Pebble");
    ASSERT_EQ(sprite->width, 2);
    ASSERT_TRUE(sprite->hasPixels());
    EXPECT_EQ(sprite->pixel(1, 0), (engine::Color{0, 1, 0, 1}));  // rows from the top
    EXPECT_EQ(sprite->pixel(1, 1).a, 0);
    // The resource cache is static, so the loaded sprite must not stay behind for later tests.
    engine::Resources::clearCache();
}

TEST(PictureFiles, AMissingFolderFindsNothingAndABrokenFileLoadsAsNothing) {
    support::TempDir dir;
    EXPECT_EQ(engine::registerPictureFiles(dir.path() / "absent"), 0);
    // The file begins like a PNG, so the failure has to come from its contents and not its name.
    std::ofstream(dir.path() / "Broken.png") << "\x89PNG but no more";
    EXPECT_EQ(engine::loadPictureFile(dir.path() / "Broken.png", "Broken"), nullptr);
}

}  // namespace
