#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/RgbPicture.h"
#include "support/TempDir.h"

// The desktop client run under a virtual display with Mesa's software renderer: a script walks
// from the privacy screen through the menu into the game and takes screenshots, and each picture
// is checked for what a person would see there.
namespace {

struct Picture : support::RgbPicture {
    struct Mean {
        double r = 0, g = 0, b = 0;
    };
    // The mean colour of a box given in fractions of the picture (x right, y down).
    Mean mean(double x0, double y0, double x1, double y1) const {
        // The bounds are cut down to whole pixels and the far edge is left out, so boxes that
        // share an edge share no pixel: at a width of 1280, 0.25 to 0.75 covers columns 320 to
        // 959. Fractions have to stay within 0 and 1, since at() gets the coordinates as they
        // come.
        Mean m;
        int n = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
                const unsigned char* p = at(x, y);
                m.r += p[0], m.g += p[1], m.b += p[2];
                ++n;
            }
        // A box that holds no pixel gives black instead of a division by zero.
        if (n) m.r /= n, m.g /= n, m.b /= n;
        return m;
    }
    // How many pixels of a box differ strongly from the box's mean: text and edges, not a flat fill.
    double detail(double x0, double y0, double x1, double y1) const {
        Mean m = mean(x0, y0, x1, y1);
        int n = 0, busy = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
                const unsigned char* p = at(x, y);
                // The three channel distances are added up. Around a mean of 200 in each channel,
                // a pixel of 150 is 150 away and counts, while one of 170 is only 90 away and
                // passes as shading.
                if (std::abs(p[0] - m.r) + std::abs(p[1] - m.g) + std::abs(p[2] - m.b) > 120) ++busy;
                ++n;
            }
        // A share from 0 to 1. An empty box gives 0, so a check for a minimum of detail fails on
        // it.
        return n ? static_cast<double>(busy) / n : 0;
    }
};

// A picture boxed down to 160x90, small enough to keep in the repository and blurred enough that
// a pixel here or there does not count, only what a person would notice.
std::vector<unsigned char> thumbnail(const Picture& p) {
    const int w = 160, h = 90;
    std::vector<unsigned char> out(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each thumbnail pixel averages its own share of the source, about 8x8 pixels of a
            // 1280x720 picture.
            auto m = p.mean(static_cast<double>(x) / w, static_cast<double>(y) / h,
                            static_cast<double>(x + 1) / w, static_cast<double>(y + 1) / h);
            unsigned char* o = &out[(static_cast<size_t>(y) * w + x) * 3];
            o[0] = static_cast<unsigned char>(m.r), o[1] = static_cast<unsigned char>(m.g),
            o[2] = static_cast<unsigned char>(m.b);
        }
    return out;
}

class ClientScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new support::TempDir();
        std::ofstream script(dir_->path() / "tour.txt");
        auto shot = [&](const char* name) { return "screenshot " + (dir_->path() / name).string() + "\n"; };
        script << "frames 2\n"
               << shot("privacy.png")  //
               << "call $PrivcyController Privcy\nseconds 2.5\n"
               << shot("menu.png")
               // The game seen from the player's eyes (a fresh install starts in the third person).
               << "pref set Mode string First\n"
               << "pref set Mission1 int 5\npref set Tutorial11 string Yes\npref set Tutorial21 string Yes\n"
               << "call $MainMenuController LoadGame 1\nframes 15\n"
               << shot("loading.png")  //
               << "seconds 4\npress *Continue\nframes 3\n"
               << shot("game.png")
               << "grant 45 12\ngrant 36 5\ngrant 43 7\nframes 3\npress *Button-InevDlg\nframes 5\n"
               << shot("backpack.png") << "press *Button-InevDlg\nframes 3\n"
               << "press *Button-CraftingDlg\nframes 5\n"
               << shot("crafting.png") << "press *Button-CraftingDlg\nframes 3\n"
               << "hurt 30\nframes 2\n"
               << shot("hurt.png")  //
               << "seconds 3\nkey F1\nframes 3\n"
               << shot("overlay.png")
               << "key F1\nframes 2\n"
               // The finest quality level: the whole window's pixels, a longer view and the sun's shadows.
               << "pref set Graphic int 4\nload MainMenu\nseconds 1\ncall $MainMenuController LoadGame 1\n"
               << "seconds 4\npress *Continue\nframes 3\n"
               << shot("finest.png")
               // The run button tapped on, then a stack of meat let go on the ground before the player.
               << "press *Button-Run\nframes 2\n"
               << shot("running.png") << "look 180 40\nframes 3\n"
               << shot("ground.png")
               << "grant 46 3\npress *Button-InevDlg\nframes 5\ndrag \"/Canvas/Backpack Small:0\" ground\n"
               << "press \"/Canvas/Backpack Small/Close\"\nframes 3\n"
               << shot("dropped.png") << "scene\n";
        script.close();
        std::string command =
            "xvfb-run -a -s '-screen 0 1280x720x24' env LIBGL_ALWAYS_SOFTWARE=1 '" CASTAWAY_BINARY
            "' --window 1280x720 --data '" +
            (dir_->path() / "data").string() + "' --script '" + (dir_->path() / "tour.txt").string() +
            "' > '" + (dir_->path() / "out.txt").string() + "' 2>&1";
        status_ = std::system(command.c_str());
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    Picture shot(const char* name) {
        Picture p;
        EXPECT_TRUE(p.load(dir_->path() / name)) << name << " was not written; client said:\n" << output();
        return p;
    }
    static std::string output() {
        std::ifstream in(dir_->path() / "out.txt");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static support::TempDir* dir_;
    static int status_;
};

support::TempDir* ClientScreens::dir_ = nullptr;
// Starts as a failure, so a status that was never set does not read as a successful run.
int ClientScreens::status_ = -1;

// Each key screen against its golden picture (CASTAWAY_UPDATE_GOLDEN=1 writes them anew): the mean
// difference stays small and no tenth of the picture changes wholesale.
TEST_F(ClientScreens, KeyScreensMatchTheirGoldenPictures) {
    // Only the variable's presence counts: setting it to 0 or to nothing turns the update on as
    // well.
    const bool update = std::getenv("CASTAWAY_UPDATE_GOLDEN") != nullptr;
    for (const char* name : {"privacy", "menu", "game", "backpack", "crafting", "hurt"}) {
        SCOPED_TRACE(name);
        Picture p = shot((std::string(name) + ".png").c_str());
        // shot() has already failed the test for this picture; going on lets the remaining screens
        // be judged in the same run.
        if (p.rgb.empty()) continue;
        std::vector<unsigned char> now = thumbnail(p);
        std::filesystem::path file =
            std::filesystem::path(CASTAWAY_GOLDEN_DIR) / (std::string(name) + ".png");
        if (update) {
            std::filesystem::create_directories(file.parent_path());
            // The last argument is the length of a row in bytes, 160 pixels of 3 channels. In
            // update mode nothing is compared, so the test then passes if the pictures exist and
            // the golden files can be written.
            ASSERT_TRUE(stbi_write_png(file.string().c_str(), 160, 90, 3, now.data(), 160 * 3));
            continue;
        }
        Picture golden;
        ASSERT_TRUE(golden.load(file)) << "no golden picture " << file;
        // The loops below use one index for both pictures, so both must hold 160 * 90 * 3 = 43200
        // bytes.
        ASSERT_EQ(golden.rgb.size(), now.size());
        double total = 0;
        int wrongBlocks = 0;
        // Cuts the picture into 10 by 10 blocks of 16x9 pixels, each a hundredth of the whole.
        for (int by = 0; by < 90; by += 9)
            for (int bx = 0; bx < 160; bx += 16) {
                double block = 0;
                for (int y = by; y < by + 9; ++y)
                    for (int x = bx; x < bx + 16; ++x)
                        for (int c = 0; c < 3; ++c) {
                            size_t i = (static_cast<size_t>(y) * 160 + x) * 3 + c;
                            block += std::abs(static_cast<int>(now[i]) - static_cast<int>(golden.rgb[i]));
                        }
                total += block;
                // A block holds 432 channel values and counts as wrong when they are off by more
                // than 40 on average. This catches local changes that the overall mean hides: one
                // block off by 50 raises the mean of the whole picture by only 0.5, far below its
                // limit of 6.
                if (block / (16 * 9 * 3) > 40) ++wrongBlocks;
            }
        const char* how =
            "; if the change is meant, CASTAWAY_UPDATE_GOLDEN=1 build/release/tests/test_client writes new "
            "ones";
        EXPECT_LT(total / now.size(), 6.0) << "mean difference per channel" << how;
        EXPECT_LT(wrongBlocks, 10) << "blocks of the picture that changed wholesale" << how;
    }
}

TEST_F(ClientScreens, TheScriptRunsToItsEnd) {
    EXPECT_EQ(status_, 0) << output();
    std::istringstream lines(output());
    // Searching backwards from position 0 can match only at the start of a line, so a line that
    // mentions the word further on does not fail the test.
    for (std::string line; std::getline(lines, line);) EXPECT_NE(line.rfind("error:", 0), 0u) << line;
}

TEST_F(ClientScreens, PrivacyScreenShowsItsDialogWithText) {
    Picture p = shot("privacy.png");
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    // The strip down the left edge stands for the backdrop, so the dialog is judged by its
    // contrast and not by a fixed brightness.
    auto dialog = p.mean(0.25, 0.2, 0.75, 0.8), outside = p.mean(0, 0, 0.1, 1);
    EXPECT_GT(dialog.r, outside.r + 60) << "the light dialog stands out from the backdrop";
    EXPECT_GT(p.detail(0.4, 0.17, 0.6, 0.28), 0.05) << "the title is drawn";
    EXPECT_GT(p.detail(0.2, 0.28, 0.8, 0.38), 0.03) << "the policy text is drawn";
}

TEST_F(ClientScreens, MainMenuShowsItsButtonsWithLabels) {
    Picture p = shot("menu.png");
    auto button = p.mean(0.4, 0.32, 0.6, 0.4), gap = p.mean(0.4, 0.415, 0.6, 0.435);
    EXPECT_GT(button.r, gap.r + 60) << "a sand button sits on the menu's dark plate";
    EXPECT_GT(p.detail(0.45, 0.32, 0.55, 0.4), 0.03) << "the button has a label";
    // The daily reward's button in the top left corner, in the open: the banner holds the top right.
    auto reward = p.mean(0.03, 0.04, 0.24, 0.11), banner = p.mean(0.78, 0.01, 0.98, 0.06);
    EXPECT_GT(reward.r, gap.r + 60) << "the daily reward's button shows in the top left corner";
    EXPECT_GT(p.detail(0.05, 0.04, 0.22, 0.11), 0.03) << "the daily reward's button has a label";
    EXPECT_LT(banner.r, gap.r + 30) << "the banner, not a button, holds the top right corner";
}

TEST_F(ClientScreens, GameSceneShowsSkyAboveAndGroundBelow) {
    Picture p = shot("game.png");
    auto sky = p.mean(0.3, 0.02, 0.7, 0.12), ground = p.mean(0.3, 0.85, 0.7, 0.95);
    // Channels of one box are compared with each other, so a brighter or darker picture passes as
    // long as its hue holds.
    EXPECT_GT(sky.b, sky.r) << "the sky at the top is blue";
    EXPECT_GT(ground.r, ground.b + 30) << "the sand and grass below are warm";
    EXPECT_GT(p.detail(0, 0.15, 1, 0.6), 0.02) << "trees and rocks break up the view";
}

// The run button beside the jump button, with its caption; orange while a tap keeps running on.
TEST_F(ClientScreens, TheRunButtonShowsItsCaptionAndTurnsOrangeWhileRunningStaysOn) {
    Picture idle = shot("finest.png"), on = shot("running.png");
    const double x0 = 0.665, y0 = 0.785, x1 = 0.735, y1 = 0.91;
    auto before = idle.mean(x0, y0, x1, y1), after = on.mean(x0, y0, x1, y1);
    // Red minus blue is about zero for white and large for orange: (200, 200, 200) gives 0 and
    // (230, 150, 60) gives 170. Measuring the rise from the idle picture allows for the tint of
    // the scene around the button.
    EXPECT_GT(after.r - after.b, before.r - before.b + 60) << "orange, not the idle white";
    EXPECT_GT(idle.detail(x0, y0, x1, y1), 0.01) << "its caption is drawn";
}

// A stack let go from the backpack lies on the ground before the player as its item's model.
TEST_F(ClientScreens, ADroppedItemShowsItsModelOnTheGround) {
    Picture before = shot("ground.png"), after = shot("dropped.png");
    // shot() has already failed the test here; leaving keeps at() from reading pixels that do not
    // exist. Both pictures are indexed by the first one's size, so they must be equally large.
    if (before.rgb.empty() || after.rgb.empty()) return;
    int changed = 0, reddish = 0, n = 0;
    for (int y = static_cast<int>(0.2 * before.height); y < static_cast<int>(0.72 * before.height); ++y)
        for (int x = static_cast<int>(0.3 * before.width); x < static_cast<int>(0.6 * before.width); ++x) {
            const unsigned char *a = before.at(x, y), *b = after.at(x, y);
            ++n;
            // Changes below 90 over the three channels are passed over, so slight movement in the
            // scene does not count as a new object.
            if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) < 90) continue;
            ++changed;
            // Adds 1 when red leads both green and blue by more than 30.
            reddish += b[0] > b[1] + 30 && b[0] > b[2] + 30;
        }
    // At 1280x720 the box has 384 * 374 = 143616 pixels, so at least 288 of them must have
    // changed. The next check wants more than half of those to be reddish.
    EXPECT_GT(changed, n / 500) << "something new lies on the ground";
    EXPECT_GT(reddish * 2, changed) << "and it is the meat's red";
}

TEST_F(ClientScreens, TheLoadingScreenShowsAPictureAndItsBar) {
    Picture p = shot("loading.png"), menu = shot("menu.png");
    EXPECT_GT(p.detail(0, 0.1, 1, 0.8), 0.01) << "a picture, not a plain fill";
    auto a = p.mean(0, 0, 1, 1), b = menu.mean(0, 0, 1, 1);
    // Detail alone would also be found in a menu that never went away, so the mean of the whole
    // frame must differ from the menu's as well.
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 20) << "the menu is gone";
    // Searches everything the client printed during the run, not just the lines around this load.
    EXPECT_NE(output().find("scene GamePlay"), std::string::npos) << "the load ends in the game scene";
}

TEST_F(ClientScreens, TheOpenBackpackShowsItsPanelWithTheGrantedItems) {
    Picture p = shot("backpack.png"), closed = shot("game.png");
    auto panel = p.mean(0.15, 0.6, 0.35, 0.7), before = closed.mean(0.15, 0.6, 0.35, 0.7);
    EXPECT_LT(panel.r + panel.g + panel.b, before.r + before.g + before.b - 150)
        << "a dark panel opened there";
    // The first slot holds the wood: its icon is brown, unlike the empty slot next to the stone
    // (both looked at beside the count in the slot's lower right corner).
    auto wood = p.mean(0.175, 0.42, 0.195, 0.45), empty = p.mean(0.305, 0.42, 0.325, 0.45);
    EXPECT_GT(wood.r - wood.b, empty.r - empty.b + 25);
    EXPECT_GT(p.detail(0.16, 0.4, 0.34, 0.48), 0.03) << "icons and counts are drawn in the slots";
}

TEST_F(ClientScreens, TheCraftingPanelListsTheRecipes) {
    Picture p = shot("crafting.png");
    auto panel = p.mean(0.5, 0.2, 0.6, 0.7);
    EXPECT_LT(panel.r, 110) << "the dark panel covers the middle";
    EXPECT_GT(p.detail(0.2, 0.16, 0.47, 0.76), 0.03) << "the recipe buttons carry their names";
}

TEST_F(ClientScreens, F1ShowsTheDeveloperOverlay) {
    Picture p = shot("overlay.png");
    auto box = p.mean(0.02, 0.2, 0.34, 0.6);
    // A sum below 200 means less than 67 per channel on average, dark enough to tell the window
    // from the daylit scene.
    EXPECT_LT(box.r + box.g + box.b, 200) << "the overlay's window";
    EXPECT_GT(p.detail(0.02, 0.2, 0.34, 0.6), 0.02) << "the scene tree is written in it";
}

TEST_F(ClientScreens, TheFinestQualityLevelDrawsTheSameWorldDifferently) {
    Picture fine = shot("finest.png"), plain = shot("game.png");
    auto sky = fine.mean(0.3, 0.02, 0.7, 0.12), ground = fine.mean(0.3, 0.85, 0.7, 0.95);
    EXPECT_GT(sky.b, sky.r) << "still the sky above";
    EXPECT_GT(ground.g, ground.b + 20) << "still the island below";
    double change = 0;
    // Ten bands from 0.3 to 0.7 of the height are compared one by one. In a single large box a
    // band that turned darker could cancel out one that turned lighter; here both add to the
    // change.
    for (int y = 0; y < 10; ++y) {
        double top = 0.3 + y * 0.04;
        auto a = fine.mean(0.35, top, 0.6, top + 0.04), b = plain.mean(0.35, top, 0.6, top + 0.04);
        change += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    }
    EXPECT_GT(change, 10) << "shadows, the full resolution and the longer view change the world's pixels";
}

TEST_F(ClientScreens, AHurtPlayerSeesTheFrameRedden) {
    Picture calm = shot("game.png"), hurt = shot("hurt.png");
    auto a = calm.mean(0, 0, 1, 1), b = hurt.mean(0, 0, 1, 1);
    // The lead of red over green is measured against the calm frame's own, since the scene may
    // already be warm in colour.
    EXPECT_GT(b.r - b.g, a.r - a.g + 25) << "the blood overlay reddens the frame";
    auto rim = hurt.mean(0.4, 0, 0.6, 0.04);
    // A ratio and not a fixed step, so it also works in a dark rim: with green at 50, red must be
    // above 80.
    EXPECT_GT(rim.r, rim.g * 1.6) << "blood gathers at the edges";
}

}  // namespace
