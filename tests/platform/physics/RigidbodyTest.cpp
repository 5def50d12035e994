/*
 * Checks how a rigidbody turns impulses, forces, gravity and ground height into motion, frame by
 * frame. The fixture runs one physics step of kStep per frame, so expected values come straight
 * from the step count. The bodies have no colliders, so nothing but the ground function can stop
 * them.
 */
#include "PhysicsFixture.h"
#include "platform/core/Time.h"

namespace physicstest {
namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

Rigidbody* makeBody(const char* name, float mass) {
    GameObject* g = GameObject::create(name);
    Rigidbody* body = g->addComponent<Rigidbody>();
    body->mass = mass;
    return body;
}

TEST_F(PhysicsTest, AnImpulseSetsVelocityAtOnceAndGravityBendsThePath) {
    Rigidbody* tree = makeBody("Tree", 2);
    tree->addForce({0, 0, -200}, ForceMode::Impulse);
    // An impulse is divided by mass, -200 / 2 = -100, and shows before any step has run.
    EXPECT_EQ(tree->velocity, Vector3(0, 0, -100));

    const int frames = 10;
    step(frames);
    const float g = engine::Physics::gravity().y;
    // Each step adds g * dt to the velocity, then moves by the new velocity.
    float expectedY = g * kStep * kStep * frames * (frames + 1) / 2;
    Vector3 p = tree->transform().position();
    EXPECT_NEAR(p.z, -100 * kStep * frames, 1e-3);
    EXPECT_NEAR(p.y, expectedY, 1e-3);
    EXPECT_NEAR(tree->velocity.y, g * kStep * frames, 1e-4);
}

TEST_F(PhysicsTest, AForceActsOverOneStepDividedByMass) {
    Rigidbody* crate = makeBody("Crate", 4);
    crate->useGravity = false;
    crate->addForce({8, 0, 0});
    EXPECT_EQ(crate->velocity, Vector3());
    step();
    // Unlike an impulse, a force waits for the step and is scaled by its length: 8 / 4 * 0.1 =
    // 0.2.
    EXPECT_NEAR(crate->velocity.x, 8 / 4.0f * kStep, 1e-6);
    step();
    EXPECT_NEAR(crate->velocity.x, 8 / 4.0f * kStep, 1e-6);  // spent after one step
}

TEST_F(PhysicsTest, KinematicBodiesAndPausedTimeDoNotMove) {
    Rigidbody* node = makeBody("Node", 1);
    node->isKinematic = true;
    node->addForce({0, 0, -200}, ForceMode::Impulse);
    node->addForce({0, 50, 0});
    Rigidbody* apple = makeBody("Apple", 1);
    step(5);
    // Pushes on a kinematic body are dropped, not stored: its velocity stays zero as well as its
    // position.
    EXPECT_EQ(node->transform().position(), Vector3());
    EXPECT_EQ(node->velocity, Vector3());

    engine::Time::setTimeScale(0);
    Vector3 before = apple->transform().position();
    step(5);
    // The time scale is static, so it is put back before anything else runs.
    engine::Time::setTimeScale(1);
    EXPECT_EQ(apple->transform().position(), before);

    node->isKinematic = false;  // released, as a felled tree is
    node->addForce({0, 0, -200}, ForceMode::Impulse);
    step();
    EXPECT_LT(node->transform().position().z, 0);
}

TEST_F(PhysicsTest, BodiesComeToRestOnTheGround) {
    engine::Physics::setGroundHeight([](float x, float) { return x > 0 ? 2.0f : 0.0f; });
    Rigidbody* stone = makeBody("Stone", 1);
    stone->transform().setPosition({5, 4, 0});
    step(30);
    // With no collider the body's own origin rests on the ground, exactly at 2, the height for x
    // above 0.
    EXPECT_FLOAT_EQ(stone->transform().position().y, 2);
    EXPECT_EQ(stone->velocity.y, 0);
    // An empty function removes the ground, and the resting body must start falling on the very
    // next step.
    engine::Physics::setGroundHeight({});
    step();
    EXPECT_LT(stone->transform().position().y, 2);
}

TEST_F(PhysicsTest, ABodyUnderAMovingParentFollowsItsOwnPath) {
    GameObject* raft = GameObject::create("Raft");
    raft->transform().setPosition({10, 0, 0});
    GameObject* box = GameObject::create("Box", &raft->transform());
    Rigidbody* body = box->addComponent<Rigidbody>();
    body->useGravity = false;
    body->velocity = {1, 0, 0};
    step(10);
    // Velocity is in world units: starting at the raft's x of 10, one unit per second for ten
    // steps of 0.1 ends at 11.
    EXPECT_NEAR(box->transform().position().x, 10 + 1 * kStep * 10, 1e-4);
}

}  // namespace
}  // namespace physicstest
