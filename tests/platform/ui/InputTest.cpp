/*
 * Posts key events to the static Input and reads back what a game system would see of them in each
 * frame. A test queues presses or releases between frames, then calls frame, whose string gives
 * down, held and up in that order, with a dash for a state that is off. The key code table needs
 * no engine and is tested apart.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/input/Input.h"

namespace uitest {
namespace {

using engine::Input;

class InputTest : public ::testing::Test {
protected:
    // Input is static and outlives each test, so it is cleared on both sides to keep a held key
    // from leaking into the next.
    InputTest() { Input::reset(); }
    ~InputTest() override { Input::reset(); }
    // Runs one frame and notes what the game would see of key `k` in it.
    std::string frame(int k) {
        std::string seen;
        // The lambda writes to locals by reference, so the system must be removed before this
        // method returns.
        int id = engine.addSystem(engine::FramePhase::Input, [&] {
            seen = std::string(Input::getKeyDown(k) ? "D" : "-") + (Input::getKey(k) ? "H" : "-") +
                   (Input::getKeyUp(k) ? "U" : "-");
        });
        engine.frame(1.0f / 60);
        engine.removeSystem(id);
        return seen;
    }
    engine::Engine engine;
};

TEST_F(InputTest, KeyPressedBetweenFramesIsDownForExactlyTheNextFrame) {
    frame('e');
    Input::keyDown('e');
    EXPECT_FALSE(Input::getKeyDown('e'));  // not before the frame it lands in
    EXPECT_EQ(frame('e'), "DH-");
    EXPECT_EQ(frame('e'), "-H-");
    Input::keyUp('e');
    EXPECT_EQ(frame('e'), "--U");
    EXPECT_EQ(frame('e'), "---");
    // Press and release both arrive before one frame, yet they show in two: down first, up in the
    // next.
    Input::tap('1');
    EXPECT_EQ(frame('1'), "DH-");
    EXPECT_EQ(frame('1'), "--U");
    Input::keyDown('e');
    Input::keyDown('e');  // a repeat while held is not a second press
    EXPECT_EQ(frame('e'), "DH-");
    Input::keyDown('e');
    EXPECT_EQ(frame('e'), "-H-");
}

TEST(KeyCodeTest, NamesReadBackAsTheirCodes) {
    const std::pair<const char*, int> cases[] = {{"e", 'e'},
                                                 {"E", 'e'},
                                                 {"7", '7'},
                                                 {"escape", engine::KeyCode::Escape},
                                                 {"F12", engine::KeyCode::F1 + 11},
                                                 {"f13", engine::KeyCode::None},
                                                 {"?", engine::KeyCode::None},
                                                 {"shift", engine::KeyCode::None}};
    for (auto [name, code] : cases) {
        EXPECT_EQ(engine::KeyCode::fromName(name), code) << name;
        // None stands for many unknown names, so only real codes make the round trip.
        if (code != engine::KeyCode::None) {
            EXPECT_EQ(engine::KeyCode::fromName(engine::KeyCode::name(code)), code) << name;
        }
    }
}

}  // namespace
}  // namespace uitest
