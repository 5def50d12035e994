/*
 * Runs small world scripts on objects built in the test, stepping the engine by hand and reading
 * back transforms, joints, active flags and animator values. The fixture owns the engine and
 * clears the keyboard state around the test body. Scripts act during frames, so a test sets up
 * fields or keys first, advances time, then checks. The last test instead triggers its script by a
 * direct call. Frame length matters to the board and the walker, whose expected values are worked
 * out from elapsed seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gameplay/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/packages/character/Animal.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "world/MoveBoard.h"
#include "world/ObjectDisable.h"
#include "world/ObjectOnOFFSystem.h"
#include "world/PlayerMove3D.h"
#include "world/Ropes.h"
#include "world/RotateScript.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

class WorldScriptsTest : public ::testing::Test {
protected:
    // Input is reached through static calls and is not part of the engine member, so a key left
    // down by a failed test could otherwise steer the next one.
    WorldScriptsTest() { engine::Input::reset(); }
    ~WorldScriptsTest() override { engine::Input::reset(); }
    // The step can be chosen per call: the board test uses half-second frames to land on exact
    // fractions of its travel.
    void frames(int n, float dt = 1.0f / 60) {
        for (int i = 0; i < n; ++i) engine.frame(dt);
    }
    engine::Engine engine;
};

TEST_F(WorldScriptsTest, ABoardSlidesAlongTheWorldsForwardAxisAndStopsAtItsEnd) {
    GameObject* board = GameObject::create("Board");
    board->transform().setPosition({3, 1, 2});
    board->transform().setRotation(Quaternion::euler(0, 90, 0));  // its own forward is +x
    auto* mover = GameObject::create("Lever")->addComponent<MoveBoard>();
    mover->Board = board;
    mover->distance = 10;
    mover->lerpTime = 2;
    mover->KeyHit = true;
    frames(1, 0.5f);  // the first frame starts it, then moves it a quarter of the way
    // The end point is the start plus 10 along world z. Following the board's own forward would
    // have given (13, 1, 2) instead.
    EXPECT_EQ(mover->endpos, Vector3(3, 1, 12));
    EXPECT_NEAR(board->transform().position().z, 2 + 2.5f, 1e-4);
    frames(3, 0.5f);
    EXPECT_EQ(board->transform().position(), Vector3(3, 1, 12)) << "there after exactly lerpTime";
    // Another two seconds pass here. The timer has to stop at lerpTime, or the interpolation
    // factor would go past 1 and carry the board beyond its end.
    frames(4, 0.5f);
    EXPECT_EQ(board->transform().position(), Vector3(3, 1, 12)) << "and no further";
    EXPECT_FLOAT_EQ(mover->currentLerptime, 2);

    mover->KeyHit = false;
    // Moving the board away from its end exposes a script that keeps writing the position: it
    // would pull the board back to z 12.
    board->transform().setPosition({0, 0, 0});
    frames(2);
    EXPECT_EQ(board->transform().position(), Vector3(0, 0, 0)) << "still without KeyHit";
}

TEST_F(WorldScriptsTest, ARopeHingesEachSegmentToTheOneBeforeAndHangs) {
    GameObject* rope = GameObject::create("Rope");
    rope->transform().setPosition({0, 10, 0});
    std::vector<GameObject*> segments;
    for (int i = 0; i < 3; ++i) {
        GameObject* segment = GameObject::create("Segment" + std::to_string(i), &rope->transform());
        segments.push_back(segment);
        // The segments start on a diagonal, at local (0.4, 0), (0.8, -0.4) and (1.2, -0.8), so
        // gravity has something to swing once the joints exist.
        segment->transform().setLocalPosition({0.4f * (i + 1), -0.4f * i, 0});  // held out at an angle
        engine::addCapsuleCollider(segment, 0.05f, 0.5f);
    }
    auto* ropes = rope->addComponent<Ropes>();
    frames(1);
    ASSERT_TRUE(ropes->RBody);
    EXPECT_TRUE(ropes->RBody->isKinematic);
    // Walks the chain from the top: the first segment must hang on the rope's own body, and each
    // later one on the body of the segment before it.
    engine::Rigidbody* previous = ropes->RBody.get();
    for (GameObject* segment : segments) {
        auto* joint = segment->getComponent<engine::HingeJoint>();
        ASSERT_NE(joint, nullptr);
        EXPECT_EQ(joint->connectedBody.get(), previous);
        EXPECT_TRUE(joint->useSpring);
        EXPECT_TRUE(joint->enableCollision);
        previous = joint->body();
    }
    const Vector3 first = segments.front()->transform().position();
    frames(300);
    const Vector3 last = segments.back()->transform().position();
    EXPECT_LT(last.y, first.y) << "the free end swung down";
    EXPECT_NEAR(rope->transform().position().y, 10, 1e-4) << "the kinematic top stays put";

    // A rope of one segment joins it to the rope's own body.
    GameObject* single = GameObject::create("Single");
    GameObject* only = GameObject::create("Only", &single->transform());
    auto* one = single->addComponent<Ropes>();
    frames(1);
    auto* joint = only->getComponent<engine::HingeJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->connectedBody.get(), one->RBody.get());
    EXPECT_TRUE(one->RBody->isKinematic);
}

TEST_F(WorldScriptsTest, ASpinnerTurnsFiveDegreesAFrameAboutItsOwnZAxis) {
    GameObject* wheel = GameObject::create("Wheel");
    wheel->transform().setRotation(Quaternion::euler(0, 90, 0));
    wheel->addComponent<RotateScript>();
    // 18 frames of 5 degrees make 90. The wheel was first yawed by 90 degrees, so its right points
    // along -z and its forward along +x; a turn about the world's z axis would give different
    // vectors.
    frames(18);  // 90 degrees, clockwise seen from the front
    const Vector3 up = wheel->transform().up();
    const Vector3 right = wheel->transform().right();
    EXPECT_NEAR(up.y, 0, 1e-4);
    EXPECT_NEAR(Vector3::dot(up, Vector3{0, 0, -1}), 1, 1e-4) << "its up turned to its old right";
    EXPECT_NEAR(right.y, -1, 1e-4);
    EXPECT_NEAR(wheel->transform().forward().x, 1, 1e-4) << "the axis stays";
}

TEST_F(WorldScriptsTest, FarAnimalsAreSwitchedOffAtTheChecksAndComeBackWhenTheCameraNears) {
    GameObject* camera = GameObject::create("Camera");
    auto animal = [](const char* name, float z) {
        GameObject* g = GameObject::create(name);
        g->transform().setPosition({0, 0, z});
        return g->addComponent<engine::Animal>();
    };
    // The pair brackets the limit of 200 from a camera at the origin: one sits exactly on it, the
    // other half a unit past it.
    engine::Animal* edge = animal("Edge", 200);
    engine::Animal* beyond = animal("Beyond", 200.5f);
    auto* system = GameObject::create("OnOff")->addComponent<ObjectOnOFFSystem>();
    system->_MainCamera = camera;
    frames(1);
    EXPECT_EQ(system->Objs.size(), 2u);
    EXPECT_TRUE(edge->gameObject()->activeSelf()) << "exactly 200 away stays";
    EXPECT_FALSE(beyond->gameObject()->activeSelf());

    camera->transform().setPosition({0, 0, 10});
    // Stops one frame short of a multiple of kEveryFrames, so the next frame is the check. Until
    // then the far animal must stay off, although the camera at z 10 is already only 190.5 away.
    while (engine::Time::frameCount() % ObjectOnOFFSystem::kEveryFrames !=
           ObjectOnOFFSystem::kEveryFrames - 1) {
        frames(1);
        ASSERT_FALSE(beyond->gameObject()->activeSelf()) << "only at a check";
    }
    frames(1);
    // Coming back on requires the system to keep hold of inactive animals, since it has to measure
    // the distance to one that is switched off.
    EXPECT_TRUE(beyond->gameObject()->activeSelf());
    camera->transform().setPosition({0, 0, -1});
    // The previous frame was a check, so one full interval ends exactly on the next. The animals
    // are now 201 and 201.5 away.
    frames(static_cast<int>(ObjectOnOFFSystem::kEveryFrames));
    EXPECT_FALSE(edge->gameObject()->activeSelf()) << "201 away at the next check";
    EXPECT_FALSE(beyond->gameObject()->activeSelf());
}

TEST_F(WorldScriptsTest, TheKeyboardWalkerTurnsOnTheSpotOrWalksAndSaysSo) {
    GameObject* dummy = GameObject::create("Dummy");
    auto* walker = dummy->addComponent<PlayerMove3D>();
    auto* anim = dummy->addComponent<Animator>();
    walker->anim = anim;
    engine::Input::keyDown(engine::KeyCode::RightArrow);
    // Sixty frames make one second, so the numbers below read as rates: 150 degrees of turn and 5
    // units of walking. Facing 150 degrees gives a forward x of sin 150, or 0.5.
    frames(60);
    EXPECT_NEAR(dummy->transform().position().magnitude(), 0, 1e-5) << "turned on the spot";
    EXPECT_NEAR(dummy->transform().forward().x, std::sin(150 * 3.14159265f / 180), 1e-3);
    EXPECT_FALSE(anim->getBool("Walking"));
    engine::Input::keyUp(engine::KeyCode::RightArrow);

    engine::Input::keyDown('w');
    const Vector3 before = dummy->transform().position();
    frames(60);
    // Measured as a distance because the walker still faces 150 degrees from the turn, so its path
    // runs along no single axis.
    EXPECT_NEAR(Vector3::distance(dummy->transform().position(), before), 5, 1e-3);
    EXPECT_TRUE(anim->getBool("Walking"));
    engine::Input::keyUp('w');
    // The flag is refreshed during a frame, so releasing the key needs one more step before it can
    // be seen to drop.
    frames(1);
    EXPECT_FALSE(anim->getBool("Walking"));
}

TEST_F(WorldScriptsTest, ObjectDisableHidesItsObjectWhenCalledByName) {
    GameObject* sign = GameObject::create("Sign");
    auto* hide = sign->addComponent<ObjectDisable>();
    frames(2);
    EXPECT_TRUE(sign->activeSelf()) << "starting and ticking change nothing";
    // The operation is looked up by its string, and the returned true confirms that the name was
    // found. The object goes inactive within the call, with no frame in between.
    EXPECT_TRUE(hide->callOperation("Dis"));
    EXPECT_FALSE(sign->activeSelf());
}

}  // namespace
