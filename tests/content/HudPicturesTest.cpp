/*
 * Reads the interface pictures pixel by pixel to see that they are real drawings. One test loads a
 * list of paths through the resources after registering the pictures; the other asks
 * hud_pictures::picture directly for paths that name no picture and expects null.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "content/scenes/HudPictures.h"
#include "platform/data/Resources.h"

namespace {

// Each interface picture comes through the resources as a drawn square picture: clear in its
// corners, so it sits on the scene as a shape and not a box, and shaded, not one flat fill.
TEST(HudPicturesTest, EachPictureIsADrawnShapeOnAClearGround) {
    hud_pictures::registerHudPictures();
    struct Case {
        const char* path;
        bool opaqueSomewhere;  // faint hints have no opaque pixel at all
    };
    for (const Case c :
         {Case{"Hud/Disc", true},       Case{"Hud/Jump", true},        Case{"Hud/Bag", true},
          Case{"Hud/BagPlus", true},    Case{"Hud/Craft", true},       Case{"Hud/Tasks", true},
          Case{"Hud/Pause", true},      Case{"Hud/Map", true},         Case{"Hud/Close", true},
          Case{"Hud/PickUp", true},     Case{"Hud/Icon/Hands", true},  Case{"Hud/Icon/Knife", true},
          Case{"Hud/Icon/Bow", true},   Case{"Hud/Icon/Axe", true},    Case{"Hud/Icon/PickAxe", true},
          Case{"Hud/Icon/Heart", true}, Case{"Hud/Icon/Food", true},   Case{"Hud/Icon/Water", true},
          Case{"Hud/Icon/Hide", true},  Case{"Hud/Icon/Video", true},  Case{"Hud/Icon/Arrow", true},
          Case{"Hud/Icon/Run", true},   Case{"Hud/Icon/PickUp", true}, Case{"Hud/StickRing", false},
          Case{"Hud/StickKnob", true},  Case{"Hud/LookHint", false},   Case{"Hud/MiniMap", true}}) {
        SCOPED_TRACE(c.path);
        auto picture = engine::Resources::load<engine::Sprite>(c.path);
        ASSERT_NE(picture, nullptr);
        ASSERT_TRUE(picture->hasPixels());
        EXPECT_EQ(picture->width, picture->height);
        // One index serves both axes because the picture is expected to be square.
        const int last = picture->width - 1;
        for (auto [x, y] : {std::pair{0, 0}, std::pair{last, 0}, std::pair{0, last}, std::pair{last, last}})
            EXPECT_EQ(picture->pixel(x, y).a, 0) << "corner " << x << "," << y;
        std::set<std::tuple<int, int, int, int>> colours;
        bool opaque = false, shown = false;
        for (int y = 0; y <= last; ++y)
            for (int x = 0; x <= last; ++x) {
                const engine::Color p = picture->pixel(x, y);
                // Clear pixels are left out, so the background does not count as a second colour.
                if (p.a <= 0) continue;
                shown = true;
                opaque = opaque || p.a > 0.95f;
                // Channels are cut to steps of one eighth, so tiny differences do not pass for
                // shading: 0.50 and 0.60 both give 4, while 0.65 gives 5. Alpha counts too, so one
                // hue at two strengths can make two entries.
                colours.insert({static_cast<int>(p.r * 8), static_cast<int>(p.g * 8),
                                static_cast<int>(p.b * 8), static_cast<int>(p.a * 8)});
            }
        EXPECT_TRUE(shown) << "nothing is drawn";
        // Checked both ways: a faint hint fails as soon as one pixel is above 0.95 alpha.
        EXPECT_EQ(opaque, c.opaqueSomewhere);
        EXPECT_GT(colours.size(), 1u) << "one flat fill";
    }
}

TEST(HudPicturesTest, AnUnknownPathDrawsNothing) {
    // A wrong name, an empty path and a folder without an icon name.
    for (const char* path : {"Hud/Nothing", "", "Hud/Icon/"})
        EXPECT_EQ(hud_pictures::picture(path), nullptr) << path;
}

}  // namespace
