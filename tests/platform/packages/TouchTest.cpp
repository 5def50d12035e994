/*
 * Follows touch input from its source to its effect. Input arrives either injected by control name
 * through TouchControls or as pointer events on the control itself; the controls turn it into
 * per-frame state, which the player movement and the camera rig read in their updates. Injected
 * input shows from the next frame on, while pointer events show at once, so the tests step the
 * engine between injecting and checking.
 */
#include "PackagesFixture.h"
#include "platform/packages/character/CameraRig.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/touch/Joystick.h"
#include "platform/packages/touch/TouchControl.h"
#include "platform/packages/touch/TouchControls.h"
#include "platform/packages/touch/TrackPad.h"

namespace packagestest {
namespace {

using engine::GameObject;
using engine::TouchControls;
using engine::Vector2;
using engine::Vector3;

// Notes, in each frame's update, what a control reads.
class ControlWatcher : public engine::Behaviour {
public:
    explicit ControlWatcher(engine::TouchControl* c) : control(c) {}
    void update() override {
        // The parts are joined in a fixed order, so a frame in which a press begins reads
        // "downheld" and one with nothing to report reads as an empty string.
        frames.push_back(std::string(control->wentDown() ? "down" : "") + (control->held() ? "held" : "") +
                         (control->wentUp() ? "up" : ""));
    }
    engine::TouchControl* control;
    std::vector<std::string> frames;
};

class TouchTest : public PackagesTest {
protected:
    template <class T>
    T* control(const char* name) {
        return GameObject::create(name)->addComponent<T>();
    }
};

TEST_F(TouchTest, AnInjectedPressIsFreshInExactlyTheNextFrame) {
    auto* jump = control<engine::TouchButton>("Button-Jump");
    auto* watcher = GameObject::create("Watcher")->addComponent<ControlWatcher>(jump);
    step();
    ASSERT_TRUE(TouchControls::press("Button-Jump"));
    // The first empty entry comes from the step before the press. The three frames here then see
    // the press begin, its release, and nothing.
    step(3);
    EXPECT_THAT(watcher->frames, ::testing::ElementsAre("", "downheld", "up", ""));

    watcher->frames.clear();
    ASSERT_TRUE(TouchControls::hold("Button-Jump", true));
    step(3);
    ASSERT_TRUE(TouchControls::hold("Button-Jump", false));
    step(2);
    EXPECT_THAT(watcher->frames, ::testing::ElementsAre("downheld", "held", "held", "up", ""));

    EXPECT_FALSE(TouchControls::press("Button-Missing"));
    EXPECT_FALSE(TouchControls::setAxis("Button-Jump", {0, 1}));  // not a joystick
}

TEST_F(TouchTest, PointerPressesActInTheFrameTheyArriveAndDisablingReleases) {
    auto* fire = control<engine::TouchButton>("Button-Fire");
    step();
    engine::PointerEventData data;
    fire->onPointerDown(data);
    EXPECT_TRUE(fire->wentDown());
    EXPECT_TRUE(fire->held());
    fire->onPointerUp(data);  // a click: down and up in one frame still counts as a press
    EXPECT_TRUE(fire->wentDown());
    EXPECT_FALSE(fire->held());

    fire->onPointerDown(data);
    // No pointer up follows the second press, so deactivating the object is what has to end the
    // hold.
    fire->gameObject()->setActive(false);
    EXPECT_FALSE(fire->held());
}

TEST_F(TouchTest, TheWalkingJoystickMovesThePlayerTheWayItFaces) {
    auto* stick = control<engine::Joystick>("Joystick-Walk-Region");
    GameObject* player = GameObject::create("Player");
    player->transform().setRotation(engine::Quaternion::euler(0, 90, 0));  // facing +x
    auto* walk = player->addComponent<engine::PlayerMovement>();
    walk->joystick = stick;
    walk->speed = 4;
    step();
    // The length of 2 is cut to full deflection: ten frames of 0.1 seconds at speed 4 give 4
    // units, where an uncut 2 would give 8.
    ASSERT_TRUE(TouchControls::setAxis("Joystick-Walk-Region", {0, 2}));  // full deflection forward
    step(10);
    EXPECT_TRUE(stick->held());
    EXPECT_NEAR(player->transform().position().x, 4, 1e-3);
    EXPECT_NEAR(player->transform().position().z, 0, 1e-3);

    TouchControls::setAxis("Joystick-Walk-Region", {0, 0});
    step(5);
    EXPECT_FALSE(stick->held());
    EXPECT_NEAR(player->transform().position().x, 4, 1e-3);

    // One frame of 0.1 seconds at speed 4 moves 0.4 units. The joystick is back at zero, so this
    // move is the only input.
    walk->move({-1, 0});  // straight left of facing +x is +z
    step();
    EXPECT_NEAR(player->transform().position().z, 0.4f, 1e-3);
}

TEST_F(TouchTest, TheTrackPadTurnsTheCameraAndThePlayerFollowsItsHeading) {
    auto* pad = control<engine::TrackPad>("Look-TrackPad");
    GameObject* player = GameObject::create("Player");
    auto* rig = GameObject::create("Camera")->addComponent<engine::CameraRig>();
    rig->target = player;
    rig->lookPad = pad;
    step();
    ASSERT_TRUE(TouchControls::drag("Look-TrackPad", {450, 0}));  // 90 degrees to the right
    step();
    EXPECT_TRUE(pad->held());
    EXPECT_NEAR(rig->yaw(), 450 * rig->lookDegreesPerPixel, 1e-3);
    // The drag lasts a single frame: in this second one the pad is released and its delta is back
    // to zero, while the player keeps the heading it was turned to.
    step();
    EXPECT_FALSE(pad->held());
    EXPECT_EQ(pad->delta(), Vector2());
    EXPECT_NEAR(player->transform().forward().x, 1, 1e-4);

    rig->setThirdPerson(true);
    // A zoom beyond the limit is cut to maxZoom instead of being refused.
    rig->setZoomDistance(50);
    EXPECT_FLOAT_EQ(rig->zoomDistance(), rig->maxZoom);
    rig->setZoomDistance(2);
    step();
    // The camera distance is measured from the eyes, eyeHeight above the player's position, and
    // not from the feet.
    Vector3 eyes = player->transform().position() + Vector3::up() * rig->eyeHeight;
    Vector3 cam = rig->transform().position();
    EXPECT_NEAR(Vector3::distance(cam, eyes), 2, 1e-3);
    EXPECT_NEAR(cam.x, eyes.x - 2, 1e-3);  // behind the player, who faces +x
    // In first person the camera sits at the eyes themselves, so the distance drops to zero
    // although the zoom is still 2.
    rig->setThirdPerson(false);
    step();
    EXPECT_NEAR(Vector3::distance(rig->transform().position(), eyes), 0, 1e-4);
}

}  // namespace
}  // namespace packagestest
