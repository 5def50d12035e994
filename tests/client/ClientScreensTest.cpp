#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

// The desktop client run under a virtual display with Mesa's software renderer: a script walks
// from the privacy screen through the menu into the game and takes screenshots, and each picture
// is checked for what a person would see there.
namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    bool load(const std::filesystem::path& file) {
        int channels = 0;
        unsigned char* data = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
        if (!data) return false;
        rgb.assign(data, data + static_cast<size_t>(width) * height * 3);
        stbi_image_free(data);
        return true;
    }
    struct Mean {
        double r = 0, g = 0, b = 0;
    };
    // The mean colour of a box given in fractions of the picture (x right, y down).
    Mean mean(double x0, double y0, double x1, double y1) const {
        Mean m;
        int n = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
                const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
                m.r += p[0], m.g += p[1], m.b += p[2];
                ++n;
            }
        if (n) m.r /= n, m.g /= n, m.b /= n;
        return m;
    }
    // How many pixels of a box differ strongly from the box's mean: text and edges, not a flat fill.
    double detail(double x0, double y0, double x1, double y1) const {
        Mean m = mean(x0, y0, x1, y1);
        int n = 0, busy = 0;
        for (int y = static_cast<int>(y0 * height); y < static_cast<int>(y1 * height); ++y)
            for (int x = static_cast<int>(x0 * width); x < static_cast<int>(x1 * width); ++x) {
                const unsigned char* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
                if (std::abs(p[0] - m.r) + std::abs(p[1] - m.g) + std::abs(p[2] - m.b) > 120) ++busy;
                ++n;
            }
        return n ? static_cast<double>(busy) / n : 0;
    }
};

class ClientScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new support::TempDir();
        std::ofstream script(dir_->path() / "tour.txt");
        script << "frames 2\n"
               << "screenshot " << (dir_->path() / "privacy.png").string() << "\n"
               << "call $PrivcyController Privcy\nseconds 2.5\n"
               << "screenshot " << (dir_->path() / "menu.png").string() << "\n"
               << "slot 1\npref set Mission1 int 5\npref set Tutorial11 string Yes\npref set Tutorial21 "
                  "string Yes\n"
               << "load GamePlay\nseconds 1.5\n"
               << "screenshot " << (dir_->path() / "game.png").string() << "\n"
               << "hurt 30\nframes 2\n"
               << "screenshot " << (dir_->path() / "hurt.png").string() << "\n";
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
int ClientScreens::status_ = -1;

TEST_F(ClientScreens, TheScriptRunsToItsEnd) {
    EXPECT_EQ(status_, 0) << output();
    EXPECT_EQ(output().find("error:"), std::string::npos) << output();
}

TEST_F(ClientScreens, PrivacyScreenShowsItsDialogWithText) {
    Picture p = shot("privacy.png");
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    auto dialog = p.mean(0.25, 0.2, 0.75, 0.8), outside = p.mean(0, 0, 0.1, 1);
    EXPECT_GT(dialog.r, outside.r + 60) << "the light dialog stands out from the backdrop";
    EXPECT_GT(p.detail(0.4, 0.17, 0.6, 0.28), 0.05) << "the title is drawn";
    EXPECT_GT(p.detail(0.2, 0.28, 0.8, 0.38), 0.03) << "the policy text is drawn";
}

TEST_F(ClientScreens, MainMenuShowsItsButtonsWithLabels) {
    Picture p = shot("menu.png");
    auto button = p.mean(0.4, 0.27, 0.6, 0.35), gap = p.mean(0.4, 0.36, 0.6, 0.38);
    EXPECT_GT(button.r, gap.r + 60) << "a sand button sits on the backdrop";
    EXPECT_GT(p.detail(0.45, 0.27, 0.55, 0.35), 0.03) << "the button has a label";
}

TEST_F(ClientScreens, GameSceneShowsSkyAboveAndGroundBelow) {
    Picture p = shot("game.png");
    auto sky = p.mean(0.3, 0.02, 0.7, 0.12), ground = p.mean(0.3, 0.85, 0.7, 0.95);
    EXPECT_GT(sky.b, sky.r) << "the sky at the top is blue";
    EXPECT_GT(ground.r, ground.b + 30) << "the sand and grass below are warm";
    EXPECT_GT(p.detail(0, 0.15, 1, 0.6), 0.02) << "trees and rocks break up the view";
}

TEST_F(ClientScreens, AHurtPlayerSeesTheFrameRedden) {
    Picture calm = shot("game.png"), hurt = shot("hurt.png");
    auto a = calm.mean(0, 0, 1, 1), b = hurt.mean(0, 0, 1, 1);
    EXPECT_GT(b.r - b.g, a.r - a.g + 25) << "the blood overlay reddens the frame";
    auto rim = hurt.mean(0.4, 0, 0.6, 0.04);
    EXPECT_GT(rim.r, rim.g * 1.6) << "blood gathers at the edges";
}

}  // namespace
