/*
 * Plays the real client once through a script that saves four screenshots, then judges the
 * pictures by colour. SetUpTestSuite writes the script, runs the program and leaves its folder and
 * exit status in static members that the tests read. Flames are judged by the share of
 * fire-coloured pixels and by how many of them change between two shots; the outfit by the mean
 * colour of the same patch before and after the change of clothes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "support/RgbPicture.h"
#include "support/TempDir.h"

// What moves in the window: the campfire's fire while it cooks, and the player's outfit seen from
// the front, under a virtual display with Mesa's software renderer.
namespace {

// Fractions keep a box independent of the picture's size. The pixel bounds are cut to whole
// numbers, and the right and bottom ones are left out.
struct Box {
    double x0, y0, x1, y1;  // fractions of the picture, y down
};

struct Picture : support::RgbPicture {
    template <class F>
    double share(Box b, F&& test) const {
        // n counts the pixels visited, so a box too small to cover one gives 0 instead of a
        // division by zero.
        int n = 0, hits = 0;
        for (int y = static_cast<int>(b.y0 * height); y < static_cast<int>(b.y1 * height); ++y)
            for (int x = static_cast<int>(b.x0 * width); x < static_cast<int>(b.x1 * width); ++x, ++n)
                if (test(at(x, y))) ++hits;
        return n ? static_cast<double>(hits) / n : 0;
    }
    // The mean of each channel over a box.
    void mean(Box b, double out[3]) const {
        out[0] = out[1] = out[2] = 0;
        int n = 0;
        for (int y = static_cast<int>(b.y0 * height); y < static_cast<int>(b.y1 * height); ++y)
            for (int x = static_cast<int>(b.x0 * width); x < static_cast<int>(b.x1 * width); ++x, ++n)
                for (int c = 0; c < 3; ++c) out[c] += at(x, y)[c];
        // An empty box divides by 1 and leaves the zeros in place.
        for (int c = 0; c < 3; ++c) out[c] /= n ? n : 1;
    }
};

// Red must lead blue by more than 100, which no grey or white can do. (230, 140, 60) passes; a
// pale (255, 240, 200) fails on its blue.
bool fiery(const unsigned char* p) {
    return p[0] > 200 && p[1] > 90 && p[2] < 140 && p[0] > p[2] + 100;
}

class ClientAnimation : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new support::TempDir();
        auto shot = [&](const char* name) { return "screenshot " + (dir_->path() / name).string() + "\n"; };
        std::ofstream script(dir_->path() / "moving.txt");
        // Each scene is prepared by writing the prefs first and loading the game afterwards; the
        // shirt and outfit scenes go back to the main menu in between, so the new values are in
        // place before the load. The fire shots lie 0.15 seconds apart, and the shirt and outfit
        // shots use the same look and camera lines so that one box fits both.
        script << "frames 2\ncall $PrivcyController Privcy\nseconds 2.5\n"
               // Seen from the player's eyes (a fresh install starts in the third person).
               << "pref set Mode string First\n"
               << "pref set Mission1 int 8\npref set Tutorial11 string Yes\npref set Tutorial21 string Yes\n"
               << "pref set Campfire1 string Yes\n"
               << "call $MainMenuController LoadGame 1\nframes 15\nseconds 4\npress *Continue\nframes 3\n"
               // From the camp's stone up to the campfire, which looks at it, and meat on the fire.
               << "grant 45 10\ngrant 46 1\ntp *CampStone\nframes 2\nwalk @Campfire\nframes 2\n"
               << "press #PickupButton/CookButton\n"
               << "seconds 0.5\n"
               << shot("fire1.png") << "seconds 0.15\n"
               << shot("fire2.png")
               // Eric from the front in his shirt, then in the outfit of the warm clothes.
               << "pref set Mission1 int 5\nload MainMenu\nseconds 1\ncall $MainMenuController LoadGame 1\n"
               << "seconds 4\npress *Continue\nframes 3\nlook 90 10\ncamera third 3 180\nseconds 0.3\n"
               << shot("shirt.png")
               << "pref set Mission1 int 22\npref set Clothes11 string Yes\nload MainMenu\nseconds 1\n"
               << "call $MainMenuController LoadGame 1\nseconds 4\npress *Continue\nframes 3\n"
               << "look 90 10\ncamera third 3 180\nseconds 0.3\n"
               << shot("outfit.png");
        // The client is another process and reads the script from disk, so the stream must be
        // flushed before it starts.
        script.close();
        // The string goes through a shell, hence the single quotes around the paths. Errors join
        // normal output in out.txt, which the failure messages quote.
        std::string command =
            "xvfb-run -a -s '-screen 0 1280x720x24' env LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy "
            "'" CASTAWAY_BINARY "' --window 1280x720 --data '" +
            (dir_->path() / "data").string() + "' --script '" + (dir_->path() / "moving.txt").string() +
            "' > '" + (dir_->path() / "out.txt").string() + "' 2>&1";
        status_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static std::string output() {
        std::ifstream in(dir_->path() / "out.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    Picture shot(const char* name) {
        Picture p;
        // An ASSERT cannot be used in a function that returns a value, so a failed load is
        // recorded and the picture is returned anyway; callers test for empty pixels before
        // reading any.
        EXPECT_TRUE(p.load(dir_->path() / name)) << name << " was not written; client said:\n" << output();
        return p;
    }
    static support::TempDir* dir_;
    static int status_;
};

support::TempDir* ClientAnimation::dir_ = nullptr;
// Starts as something other than 0, so success can only come from a run.
int ClientAnimation::status_ = -1;

TEST_F(ClientAnimation, TheScriptRunsToItsEnd) {
    EXPECT_EQ(status_, 0) << output();
    // The line feed in front limits the search to lines that begin with the word, not ones that
    // mention it.
    EXPECT_EQ(output().find("\nerror:"), std::string::npos) << output();
}

TEST_F(ClientAnimation, TheCampfireBurnsWithFlamesThatMove) {
    const Picture a = shot("fire1.png"), b = shot("fire2.png");
    // shot() has already recorded the failure; going on would read pixels that are not there.
    if (a.rgb.empty() || b.rgb.empty()) return;
    // About 512 by 576 pixels of a 1280x720 picture, so the one percent asked for below is some
    // 2950 pixels.
    const Box view{0.3, 0.1, 0.7, 0.9};
    EXPECT_GT(a.share(view, fiery), 0.01) << "flames in front of the player";
    // Counts the pixels that are fiery in just one of the two shots; a flame that only changes its
    // shade does not count. The second picture is read at the first one's coordinates, which
    // relies on both having the same size.
    int changed = 0, n = 0;
    for (int y = static_cast<int>(view.y0 * a.height); y < static_cast<int>(view.y1 * a.height); ++y)
        for (int x = static_cast<int>(view.x0 * a.width); x < static_cast<int>(view.x1 * a.width); ++x, ++n)
            if (fiery(a.at(x, y)) != fiery(b.at(x, y))) ++changed;
    EXPECT_GT(static_cast<double>(changed) / n, 0.002) << "the flames flicker from one moment to the next";
}

TEST_F(ClientAnimation, TheOutfitDressesTheCharacterInLeatherInsteadOfTheBlueShirt) {
    const Picture shirt = shot("shirt.png"), outfit = shot("outfit.png");
    if (shirt.rgb.empty() || outfit.rgb.empty()) return;
    // A patch of about 64 by 58 pixels in the middle of the width, small enough to stay on the
    // clothes.
    const Box chest{0.475, 0.56, 0.525, 0.64};
    double s[3], o[3];
    shirt.mean(chest, s);
    outfit.mean(chest, o);
    // Channels are compared within one picture, so the test rests on the tint rather than on how
    // bright the scene is.
    EXPECT_GT(s[2], s[0] + 10) << "the shirt is blue";
    EXPECT_GT(o[0], o[2] + 20) << "the outfit is brown leather";
}

}  // namespace
