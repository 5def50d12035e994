/*
 * Feeds key and mouse events to the static Input and checks what the on-screen touch controls
 * report in the frames that follow. The fixture builds a canvas holding a joystick and the jump,
 * fire and run buttons, then puts a DesktopControls component on an object of its own and runs a
 * frame. From there a test presses something, runs frames and reads the touch components, so input
 * travels from Input through the desktop layer to the control.
 */
#include <gtest/gtest.h>

#include "content/world/DesktopControls.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/packages/touch/Joystick.h"
#include "platform/packages/touch/RunButton.h"
#include "platform/packages/touch/TouchControl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Screen.h"

namespace {

using engine::GameObject;
using engine::Input;

// The game scene's touch controls by their names, and the desktop layer over them.
class DesktopControlsTest : public ::testing::Test {
protected:
    DesktopControlsTest() {
        // Input is static and outlives the fixture, so keys left down by an earlier test would
        // otherwise still be held here.
        Input::reset();
        engine::Screen::setSize(1280, 720);
        GameObject* canvas = GameObject::create("Canvas");
        canvas->addComponent<engine::Canvas>();
        events = &engine::EventSystem::ensure();
        stick = GameObject::create("Joystick", &canvas->transform())->addComponent<engine::Joystick>();
        jump = GameObject::create("Button-Jump", &canvas->transform())->addComponent<engine::TouchButton>();
        fire = GameObject::create("Button-Fire", &canvas->transform())->addComponent<engine::TouchButton>();
        run = GameObject::create("Button-Run", &canvas->transform())->addComponent<engine::RunButton>();
        GameObject::create("Controls")->addComponent<DesktopControls>();
        // A first frame passes before the test acts, so the components created above have been
        // through a frame when the first key goes down.
        engine.runFrames(1, 60);
    }
    ~DesktopControlsTest() override { Input::reset(); }

    engine::Engine engine;
    engine::EventSystem* events = nullptr;
    engine::Joystick* stick = nullptr;
    engine::TouchButton* jump = nullptr;
    engine::TouchButton* fire = nullptr;
    engine::RunButton* run = nullptr;
};

TEST_F(DesktopControlsTest, HeldKeysPushTheJoystickAndLettingGoRecentresIt) {
    struct Case {
        int key;
        // Expected deflection, x to the right and y up: 'w' gives (0, 1) and the left arrow (-1,
        // 0).
        engine::Vector2 axis;
    };
    for (Case k : {Case{'w', {0, 1}}, Case{'s', {0, -1}}, Case{engine::KeyCode::LeftArrow, {-1, 0}},
                   Case{'d', {1, 0}}}) {
        Input::keyDown(k.key);
        engine.runFrames(3, 60);
        EXPECT_FLOAT_EQ(stick->axis().x, k.axis.x) << engine::KeyCode::name(k.key);
        EXPECT_FLOAT_EQ(stick->axis().y, k.axis.y) << engine::KeyCode::name(k.key);
        EXPECT_TRUE(stick->held());
        Input::keyUp(k.key);
        engine.runFrames(3, 60);
        EXPECT_FALSE(stick->held()) << engine::KeyCode::name(k.key);
        EXPECT_FLOAT_EQ(stick->axis().x, 0);
    }
}

TEST_F(DesktopControlsTest, SpaceJumpsAndFOrAClickIntoTheWorldFires) {
    int jumps = 0, shots = 0;
    Input::tap(engine::KeyCode::Space);
    // A bool adds 1 for a frame in which the press is reported, so a press repeated over two
    // frames would give 2 and a lost one 0.
    for (int i = 0; i < 4; ++i) {
        engine.runFrames(1, 60);
        jumps += jump->wentDown();
    }
    EXPECT_EQ(jumps, 1);
    Input::tap('f');
    for (int i = 0; i < 4; ++i) {
        engine.runFrames(1, 60);
        shots += fire->wentDown();
    }
    EXPECT_EQ(shots, 1);
    // A left click with nothing of the interface under the pointer.
    events->pointerMove({640, 360});
    Input::tap(engine::KeyCode::Mouse0);
    for (int i = 0; i < 4; ++i) {
        engine.runFrames(1, 60);
        shots += fire->wentDown();
    }
    // The count runs on from the F key: 1 from before plus 1 for the click.
    EXPECT_EQ(shots, 2);
}

TEST_F(DesktopControlsTest, EitherShiftHoldsTheRunButtonForAsLongAsItIsHeld) {
    // Both keys go through the same fixture, so the second pass also needs the first to have left
    // the button released.
    for (int shift : {engine::KeyCode::LeftShift, engine::KeyCode::RightShift}) {
        SCOPED_TRACE(engine::KeyCode::name(shift));
        Input::keyDown(shift);
        // Sixty frames at 60 a second make a hold of one second.
        engine.runFrames(60, 60);
        EXPECT_TRUE(run->held());
        EXPECT_TRUE(run->running());
        Input::keyUp(shift);
        engine.runFrames(3, 60);
        EXPECT_FALSE(run->held());
        EXPECT_FALSE(run->running()) << "a second's hold is no tap: running stops with the key";
    }
}

}  // namespace
