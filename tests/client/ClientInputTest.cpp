/*
 * Runs the client once on a long script of mouse, key, controller and finger events, then lets
 * each test examine its own stretch of the printed lines. A test finds its stretch by searching
 * forward from one known line to the next, so the script and the searches depend on each other: a
 * new command that prints an "at " or "window " line can shift what later searches hit. Tests that
 * look up indexes assert that the last one lies inside the output before they read there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "client/ClientRun.h"

// The desktop client's input read from the window's own event queue: mouse and key events posted
// into SDL's queue by the script's `mouse` and `window-key` lines reach the game along the road a
// person's mouse and keyboard take, under a virtual display.
namespace {

// The quotes are for the console, as the name holds a blank. The client prints the name without
// them, so the tests strip the first and last character before comparing.
const char* const kPanel = "\"*Backpack Small\"";

class ClientInput : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        run_ = new client::ClientRun();
        std::ostringstream script;
        // Later steps build on earlier ones. The mouse leaves the wood in slot 5, which is where
        // the finger picks it up; the backpack is closed before the joystick is held and opened
        // again before the finger drags. Each `where`, `window`, `get` and `inv` is there to print
        // the state before or after a step, and the tests count on their order.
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
            << "seconds 1\nmouse up *Joystick 0 -60\nframes 3\nwhere\n"
            // F11 fills the screen and gives the window back; the sound goes quiet out of focus.
            << "window\nwindow-key F11\nframes 3\nwindow\nwindow-key F11\nframes 3\nwindow\n"
            << "window-focus lost\nframes 2\nwindow\nwindow-focus gained\nframes 2\nwindow\n"
            // A game controller: its left stick walks, its Y button opens and closes the backpack.
            << "pad in\nwindow\nwhere\npad stick left 0 -1\nseconds 1\npad stick left 0 0\nframes 2\nwhere\n"
            << "pad y\nframes 3\nget " << kPanel
            << "\n"
            // A finger drags the wood back from slot 5 to slot 0.
            << "finger down 0 #MainInventory:5\nfinger move 0 #MainInventory:5 -10 0\n"
            << "finger move 0 #MainInventory:0 10 0\nfinger move 0 #MainInventory:0\n"
            << "finger up 0 #MainInventory:0\nframes 3\ninv\n"
            << "pad y\nframes 3\nget " << kPanel
            << "\npad out\nwindow\n"
            // One finger holds the joystick down while another taps the jump button.
            << "where\nfinger down 0 *Joystick\nfinger move 0 *Joystick 0 30\nfinger move 0 *Joystick 0 60\n"
            << "seconds 0.5\nwhere\nfinger down 1 *Button-Jump\nfinger up 1 *Button-Jump\nframes "
               "12\nwhere\nseconds 0.5\n"
            << "where\nfinger up 0 *Joystick 0 60\nframes 3\nwhere\n";
        // The first size is the window's and the second the screen's, as the sizes expected around
        // F11 show. They differ, so a filled screen can be told from the size alone.
        run_->start(script.str(), "1280x720", "1600x900");
        lines_ = run_->lines;
        status_ = run_->status;
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static std::string output() { return run_->output(); }
    static size_t find(const std::string& prefix, size_t from = 0) { return run_->find(prefix, from); }
    // Looks for the whole line, from `from` up to but not including `to`. An end beyond the output
    // is harmless, as the loop also stops at the last line.
    static bool hasLine(const std::string& line, size_t from, size_t to) {
        for (size_t i = from; i < to && i < lines_.size(); ++i)
            if (lines_[i] == line) return true;
        return false;
    }
    static std::vector<double> positionOf(size_t line) { return run_->positionOf(line); }
    // How far the player went on the ground between two "at" lines.
    static double walked(size_t from, size_t to) {
        auto a = positionOf(from), b = positionOf(to);
        // Only x and z count; the height in between is left out, so a jump or a slope adds no
        // distance.
        return std::hypot(b[0] - a[0], b[2] - a[2]);
    }
    static client::ClientRun* run_;
    static int status_;
    static std::vector<std::string> lines_;
};

client::ClientRun* ClientInput::run_ = nullptr;
int ClientInput::status_ = -1;
std::vector<std::string> ClientInput::lines_;

TEST_F(ClientInput, TheScriptRunsToItsEnd) {
    EXPECT_EQ(status_, 0) << output();
    // rfind with position 0 gives 0 only when the line begins with the text, so a line that
    // mentions an error further on passes.
    for (const auto& line : lines_) EXPECT_NE(line.rfind("error:", 0), 0u) << line;
}

TEST_F(ClientInput, TheIKeyOpensAndClosesTheBackpack) {
    const std::string panel = std::string(kPanel).substr(1, std::string(kPanel).size() - 2);
    // The output between the two presses holds the first `get`, which must show the panel open;
    // the one after the second press must show it closed.
    size_t first = find("window-key I"), second = find("window-key I", first + 1);
    ASSERT_LT(second, lines_.size()) << output();
    EXPECT_TRUE(hasLine(panel + " active=1", first, second)) << output();
    EXPECT_TRUE(hasLine(panel + " active=0", second, lines_.size())) << output();
}

TEST_F(ClientInput, AMouseDragMovesTheStackOntoAnotherSlot) {
    // The first press in the output is the drag's; the joystick's comes after the backpack is
    // closed. `inv` is printed once before the press and once after the release, so the lines
    // before `down` show the old slots and those from `up` to `closed` the new ones.
    size_t down = find("mouse down at"), up = find("mouse up at", down), closed = find("window-key I", up);
    ASSERT_LT(closed, lines_.size()) << output();
    EXPECT_TRUE(hasLine("0 \"Wood\" x12", 0, down)) << "the wood starts in slot 0\n" << output();
    EXPECT_TRUE(hasLine("5 \"Wood\" x12", up, closed)) << "the drop put it in slot 5\n" << output();
    EXPECT_FALSE(hasLine("0 \"Wood\" x12", up, closed)) << "and slot 0 is empty\n" << output();
}

TEST_F(ClientInput, HoldingTheMouseOnTheJoystickWalksThePlayer) {
    // The first two position lines of the output are the ones printed just before and just after
    // the joystick is held.
    size_t before = find("at "), after = find("at ", before + 1);
    ASSERT_LT(after, lines_.size()) << output();
    auto position = [](const std::string& line) {
        // Skips the three characters of "at " and reads the numbers behind them.
        std::istringstream in(line.substr(3));
        double x = 0, y = 0, z = 0;
        in >> x >> y >> z;
        return std::vector<double>{x, y, z};
    };
    auto a = position(lines_[before]), b = position(lines_[after]);
    EXPECT_GT(std::hypot(b[0] - a[0], b[2] - a[2]), 1.0) << lines_[before] << " then " << lines_[after];
    EXPECT_LT(find("mouse down at", before), after) << "the joystick was held between the two";
}

TEST_F(ClientInput, F11FillsTheScreenAndGivesTheWindowBackWithItsSize) {
    const size_t before = find("window ", find("window-key I", find("window-key I") + 1));
    const size_t filled = find("window ", before + 1), back = find("window ", filled + 1);
    ASSERT_LT(back, lines_.size()) << output();
    // 29 is the length of the expected text, so the rest of the line, such as focus and sound, is
    // left out of the comparison.
    EXPECT_EQ(lines_[before].substr(0, 29), "window 1280x720 fullscreen=0 ") << output();
    EXPECT_EQ(lines_[filled].substr(0, 28), "window 1600x900 fullscreen=1") << output();
    EXPECT_EQ(lines_[back].substr(0, 28), "window 1280x720 fullscreen=0") << output();
}

TEST_F(ClientInput, TheSoundIsMutedWhileTheWindowIsOutOfFocus) {
    const size_t lost = find("window-focus lost"), gained = find("window-focus gained", lost);
    ASSERT_LT(gained, lines_.size()) << output();
    // The first report after each change of focus is read, so each expectation looks at the state
    // that change left behind.
    EXPECT_NE(lines_[find("window ", lost)].find("focused=0 muted=1"), std::string::npos) << output();
    EXPECT_NE(lines_[find("window ", gained)].find("focused=1 muted=0"), std::string::npos) << output();
    EXPECT_NE(lines_[find("window ")].find("muted=0"), std::string::npos) << "sound plays at first\n"
                                                                          << output();
}

TEST_F(ClientInput, AGameControllerWalksWithItsStickAndOpensTheBackpackWithY) {
    const std::string panel = std::string(kPanel).substr(1, std::string(kPanel).size() - 2);
    // The lines from `in` to `out` are the controller's part of the run; the later asserts keep
    // the positions and panel reports inside it.
    const size_t in = find("pad in"), out = find("pad out", in);
    ASSERT_LT(out, lines_.size()) << output();
    EXPECT_NE(lines_[find("window ", in)].find("controller=1"), std::string::npos) << output();
    EXPECT_NE(lines_[find("window ", out)].find("controller=0"), std::string::npos) << output();
    const size_t before = find("at ", in), after = find("at ", before + 1);
    ASSERT_LT(after, out) << output();
    EXPECT_GT(walked(before, after), 1.0) << lines_[before] << " then " << lines_[after];
    // The script holds the stick at a vertical value of -1, which has to lower z, the third
    // number.
    EXPECT_LT(positionOf(after)[2], positionOf(before)[2]) << "the stick pulled back walks south";
    // The prefix matches either state, so the two reports are taken in the order they were printed
    // and then compared whole: open first, then closed.
    const size_t opened = find(panel + " active=", after), closed = find(panel + " active=", opened + 1);
    ASSERT_LT(closed, out) << output();
    EXPECT_EQ(lines_[opened], panel + " active=1") << output();
    EXPECT_EQ(lines_[closed], panel + " active=0") << output();
}

TEST_F(ClientInput, AFingerDragsAStackBackToItsSlot) {
    // The wood is in slot 5 only because the mouse drag put it there earlier. The search ends at
    // the next "pad y", so just the `inv` made after the finger was lifted is read.
    const size_t down = find("finger 0 down at"), up = find("finger 0 up at", down), end = find("pad y", up);
    ASSERT_LT(end, lines_.size()) << output();
    EXPECT_TRUE(hasLine("0 \"Wood\" x12", up, end)) << output();
    EXPECT_FALSE(hasLine("5 \"Wood\" x12", up, end)) << output();
}

TEST_F(ClientInput, ASecondFingerOnAButtonLeavesTheFirstOnTheJoystick) {
    // Four positions follow the controller's removal: before the hold, after half a second of
    // walking, 12 frames after the tap, and half a second later with the first finger still down.
    const size_t held = find("at ", find("pad out")), first = find("at ", held + 1);
    const size_t jumped = find("at ", first + 1), later = find("at ", jumped + 1);
    ASSERT_LT(later, lines_.size()) << output();
    // Makes sure the tap falls between the second and third position, or the height compared below
    // would say nothing about the jump.
    ASSERT_LT(find("finger 1 down at", first), jumped) << output();
    auto a = positionOf(held), b = positionOf(first), c = positionOf(later);
    ASSERT_GT(walked(held, first), 0.5) << "the finger on the joystick walks\n" << output();
    // Index 1 is the height. It is measured in mid-jump, which is why the script waits only 12
    // frames after the tap.
    EXPECT_GT(positionOf(jumped)[1], b[1] + 0.2) << "the tap on the jump button jumps\n" << output();
    EXPECT_GT(walked(jumped, later), 0.5) << "and the player still walks after it\n" << output();
    // The ground steps before and after the second position, as two vectors. `along` is the cosine
    // of the angle between them: 1 for the same direction, and 0.9 for a turn of about 26 degrees.
    // The first step is known to be longer than 0.5, so it can divide; a second step of no length
    // gives NaN, which fails the comparison.
    const double ax = b[0] - a[0], az = b[2] - a[2], bx = c[0] - b[0], bz = c[2] - b[2];
    const double along = (ax * bx + az * bz) / (std::hypot(ax, az) * std::hypot(bx, bz));
    EXPECT_GT(along, 0.9) << "the way the player walks does not turn: " << lines_[held] << ", "
                          << lines_[first] << ", " << lines_[later];
}

}  // namespace
