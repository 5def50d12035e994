#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "client/ClientRun.h"
#include "support/RgbPicture.h"

// The keyboard and mouse shortcuts of the game scene read from the window's own event queue: the
// keys that open a panel close it again, a drag with the right button held looks around, and
// while the developer overlay (F1) is shown the mouse over it works the overlay, not the game.
namespace {

class ClientShortcuts : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run_ = new client::ClientRun();
        const std::string shots = run_->dir.path().string();
        std::ostringstream script;
        script << "frames 2\ncall $PrivcyController Privcy\nseconds 2.5\n"
               << "pref set Mission1 int 5\npref set Tutorial11 string Yes\npref set Tutorial21 string Yes\n"
               << "call $MainMenuController LoadGame 1\nframes 15\nseconds 4\npress *Continue\nframes 3\n";
        // Each key twice: the panel it opens, then closed again.
        for (const char* key : {"C", "Tab", "Escape"})
            script << "window-key " << key << "\nframes 2\nget " << panelOf(key) << "\nwindow-key " << key
                   << "\nframes 2\nget " << panelOf(key) << "\n";
        // A drag with the right button held over the world, then the same moves with no button.
        script << "where *\"Main Camera\"\nmouse right down 900 300\nmouse right move 940 300\n"
               << "mouse right move 1000 300\nmouse right up 1000 300\nwhere *\"Main Camera\"\n"
               << "mouse move 1000 300\nmouse move 1060 300\nwhere *\"Main Camera\"\n";
        // The overlay: a click on its first tree row selects that object and fires nothing; once
        // the overlay is hidden the same click lands in the world and swings.
        script << "window-key F1\nframes 2\nscreenshot " << shots << "/before.png\n"
               << "mouse move 100 170\nmouse down 100 170\nmouse up 100 170\nframes 2\npose\n"
               << "screenshot " << shots << "/after.png\nwindow-key F1\nframes 30\n"
               << "mouse move 100 170\nmouse down 100 170\nmouse up 100 170\npose\n";
        run_->start(script.str(), "1280x720", "1280x720", "--online no");
        lines_ = run_->lines;
        status_ = run_->status;
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static std::string panelOf(const std::string& key) {
        if (key == "C") return "/Canvas/CraftPanel";
        if (key == "Tab") return "/Canvas/TaskPanel";
        return "/Canvas/PauseDialog";
    }
    static std::string output() { return run_->output(); }
    static size_t find(const std::string& prefix, size_t from = 0) { return run_->find(prefix, from); }
    static double moved(size_t a, size_t b) {
        const auto p = run_->positionOf(a), q = run_->positionOf(b);
        return std::hypot(q[0] - p[0], q[1] - p[1], q[2] - p[2]);
    }

    static client::ClientRun* run_;
    static int status_;
    static std::vector<std::string> lines_;
};

client::ClientRun* ClientShortcuts::run_ = nullptr;
int ClientShortcuts::status_ = -1;
std::vector<std::string> ClientShortcuts::lines_;

TEST_F(ClientShortcuts, EachPanelKeyClosesWhatItOpened) {
    ASSERT_EQ(status_, 0) << output();
    for (const char* key : {"C", "Tab", "Escape"}) {
        SCOPED_TRACE(key);
        const std::string panel = panelOf(key);
        const size_t first = find(std::string("window-key ") + key);
        const size_t opened = find(panel + " active=", first), closed = find(panel + " active=", opened + 1);
        ASSERT_LT(closed, lines_.size()) << output();
        EXPECT_EQ(lines_[opened].substr(0, panel.size() + 9), panel + " active=1") << output();
        EXPECT_EQ(lines_[closed].substr(0, panel.size() + 9), panel + " active=0") << output();
    }
}

TEST_F(ClientShortcuts, ARightButtonDragLooksAroundAndAMoveWithoutItDoesNot) {
    const size_t before = find("at "), dragged = find("at ", before + 1), hovered = find("at ", dragged + 1);
    ASSERT_LT(hovered, lines_.size()) << output();
    EXPECT_GT(moved(before, dragged), 0.2) << "the third-person camera swings round the player\n" << output();
    EXPECT_LT(moved(dragged, hovered), 1e-3) << output();
}

TEST_F(ClientShortcuts, TheMouseOverTheShownOverlayWorksTheOverlayAndNotTheGame) {
    const size_t shown = find("window-key F1"), overlayClick = find("pose ", shown);
    const size_t hidden = find("window-key F1", overlayClick), worldClick = find("pose ", hidden);
    ASSERT_LT(worldClick, lines_.size()) << output();
    EXPECT_NE(lines_[overlayClick].find("state=Idle"), std::string::npos) << "the click fired\n" << output();
    EXPECT_NE(lines_[worldClick].find("state=Punch"), std::string::npos)
        << "the same click without the overlay swings\n"
        << output();
    // The overlay's "Selected" section shows the clicked object's details instead of its prompt.
    support::RgbPicture before, after;
    ASSERT_TRUE(before.load(run_->dir.path() / "before.png"));
    ASSERT_TRUE(after.load(run_->dir.path() / "after.png"));
    int changed = 0;
    for (int y = 478; y < 520; ++y)
        for (int x = 14; x < 460; ++x)
            for (int c = 0; c < 3; ++c)
                if (std::abs(before.at(x, y)[c] - after.at(x, y)[c]) > 80) {
                    ++changed;
                    break;
                }
    EXPECT_GT(changed, 300) << "the selected object's details did not appear";
}

}  // namespace
