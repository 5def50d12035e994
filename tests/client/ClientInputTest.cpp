#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempDir.h"

// The desktop client's input read from the window's own event queue: mouse and key events posted
// into SDL's queue by the script's `mouse` and `window-key` lines reach the game along the road a
// person's mouse and keyboard take, under a virtual display.
namespace {

const char* const kPanel = "\"*Backpack Small\"";

class ClientInput : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new support::TempDir();
        std::ofstream script(dir_->path() / "input.txt");
        script
            << "frames 2\ncall $PrivcyController Privcy\nseconds 2.5\n"
            << "pref set Mission1 int 5\npref set Tutorial11 string Yes\npref set Tutorial21 string Yes\n"
            << "call $MainMenuController LoadGame 1\nframes 15\nseconds 4\npress *Continue\nframes 3\n"
            << "grant 45 12\nframes 3\n"
            // The I key opens the backpack; the wood is dragged from slot 0 onto slot 5.
            << "window-key I\nframes 5\nget " << kPanel << "\ninv\n"
            << "mouse down #MainInventory:0\nmouse move #MainInventory:0 10 0\n"
            << "mouse move #MainInventory:5 -10 0\nmouse move #MainInventory:5\nmouse up #MainInventory:5\n"
            << "frames 3\ninv\n"
            // I again closes it; then the joystick is held pushed up for a second.
            << "window-key I\nframes 5\nget " << kPanel << "\nwhere\n"
            << "mouse down *Joystick\nmouse move *Joystick 0 -20\nmouse move *Joystick 0 -60\n"
            << "seconds 1\nmouse up *Joystick 0 -60\nframes 3\nwhere\n";
        script.close();
        std::string command =
            "xvfb-run -a -s '-screen 0 1280x720x24' env LIBGL_ALWAYS_SOFTWARE=1 '" CASTAWAY_BINARY
            "' --window 1280x720 --data '" +
            (dir_->path() / "data").string() + "' --script '" + (dir_->path() / "input.txt").string() +
            "' > '" + (dir_->path() / "out.txt").string() + "' 2>&1";
        status_ = std::system(command.c_str());
        std::ifstream in(dir_->path() / "out.txt");
        for (std::string line; std::getline(in, line);) lines_.push_back(line);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    static std::string output() {
        std::string all;
        for (const auto& l : lines_) all += l + '\n';
        return all;
    }
    // The index of the first line at or after `from` that starts with `prefix`, or lines_.size().
    static size_t find(const std::string& prefix, size_t from = 0) {
        for (size_t i = from; i < lines_.size(); ++i)
            if (lines_[i].rfind(prefix, 0) == 0) return i;
        return lines_.size();
    }
    static bool hasLine(const std::string& line, size_t from, size_t to) {
        for (size_t i = from; i < to && i < lines_.size(); ++i)
            if (lines_[i] == line) return true;
        return false;
    }
    static support::TempDir* dir_;
    static int status_;
    static std::vector<std::string> lines_;
};

support::TempDir* ClientInput::dir_ = nullptr;
int ClientInput::status_ = -1;
std::vector<std::string> ClientInput::lines_;

TEST_F(ClientInput, TheScriptRunsToItsEnd) {
    EXPECT_EQ(status_, 0) << output();
    for (const auto& line : lines_) EXPECT_NE(line.rfind("error:", 0), 0u) << line;
}

TEST_F(ClientInput, TheIKeyOpensAndClosesTheBackpack) {
    const std::string panel = std::string(kPanel).substr(1, std::string(kPanel).size() - 2);
    size_t first = find("window-key I"), second = find("window-key I", first + 1);
    ASSERT_LT(second, lines_.size()) << output();
    EXPECT_TRUE(hasLine(panel + " active=1", first, second)) << output();
    EXPECT_TRUE(hasLine(panel + " active=0", second, lines_.size())) << output();
}

TEST_F(ClientInput, AMouseDragMovesTheStackOntoAnotherSlot) {
    size_t down = find("mouse down at"), up = find("mouse up at", down), closed = find("window-key I", up);
    ASSERT_LT(closed, lines_.size()) << output();
    EXPECT_TRUE(hasLine("0 \"Wood\" x12", 0, down)) << "the wood starts in slot 0\n" << output();
    EXPECT_TRUE(hasLine("5 \"Wood\" x12", up, closed)) << "the drop put it in slot 5\n" << output();
    EXPECT_FALSE(hasLine("0 \"Wood\" x12", up, closed)) << "and slot 0 is empty\n" << output();
}

TEST_F(ClientInput, HoldingTheMouseOnTheJoystickWalksThePlayer) {
    size_t before = find("at "), after = find("at ", before + 1);
    ASSERT_LT(after, lines_.size()) << output();
    auto position = [](const std::string& line) {
        std::istringstream in(line.substr(3));
        double x = 0, y = 0, z = 0;
        in >> x >> y >> z;
        return std::vector<double>{x, y, z};
    };
    auto a = position(lines_[before]), b = position(lines_[after]);
    EXPECT_GT(std::hypot(b[0] - a[0], b[2] - a[2]), 1.0) << lines_[before] << " then " << lines_[after];
    EXPECT_LT(find("mouse down at", before), after) << "the joystick was held between the two";
}

}  // namespace
