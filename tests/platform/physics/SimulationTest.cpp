/*
 * Runs bodies through seconds of simulated time and checks where they end up: lying on terrain,
 * stacked, stirred from rest, switched off and on, or held by a hinge. A typical case builds a
 * scene, lets it settle, changes one thing and lets it settle again before comparing positions
 * within a tolerance. The terrain, ground height, gravity and step length are set through static
 * calls on Physics and not on the scene, so whatever a case changes has to be put back for the
 * next one. The final case covers sphere and capsule casts, which need no stepping.
 */
#include <cmath>
#include <memory>

#include "PhysicsFixture.h"
#include "platform/core/HeightField.h"
#include "platform/physics/HingeJoint.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::HeightField;
using engine::Physics;
using engine::Rigidbody;
using engine::Vector3;

// Game-like steps: 60 per second.
class SimulationTest : public PhysicsTest {
protected:
    // Runs after the base constructor and so replaces its coarser step of 0.1.
    SimulationTest() { Physics::setFixedTimeStep(1.0f / 60); }
    // The terrain is shared by the whole process and would otherwise lie under the scenes of later
    // tests.
    ~SimulationTest() override { Physics::setTerrain(nullptr); }
    void seconds(float s) {
        // The frame lasts exactly as long as the fixed step, so one frame advances one step.
        // Fractions of a frame are cut off: 0.5 seconds gives 30 frames.
        for (int i = 0; i < static_cast<int>(s * 60); ++i) engine.frame(1.0f / 60);
    }
    // A 40 x 40 terrain rising by `slope` per unit along x, around the origin.
    static std::shared_ptr<HeightField> slopeField(float slope) {
        // The 21 samples, 2 apart, span 40 units. Heights are stored row by row and depend on the
        // column alone, passing through 0 at x = 0: a slope of 0.1 runs from -2 at one edge to 2
        // at the other.
        auto field = std::make_shared<HeightField>();
        field->columns = field->rows = 21;
        field->cellSize = 2;
        field->origin = {-20, 0, -20};
        for (int r = 0; r < field->rows; ++r)
            for (int c = 0; c < field->columns; ++c) field->heights.push_back(slope * (c * 2.0f - 20));
        return field;
    }
};

TEST_F(SimulationTest, AFelledTreeFallsAndComesToRestLyingOnTheTerrain) {
    auto field = slopeField(0.1f);
    Physics::setTerrain(field);
    GameObject* tree = GameObject::create("Tree");
    tree->transform().setPosition({0, field->sampleHeight(0, 0), 0});
    auto* trunk = engine::addBoxCollider(tree, {1.2f, 9, 1.2f});
    // Raises the box by half its height, which puts the object's origin at the foot of the trunk.
    trunk->center = {0, 4.5f, 0};
    Rigidbody* body = tree->addComponent<Rigidbody>();
    // While kinematic the trunk must ignore gravity and the ground, which the first second of
    // simulation checks.
    body->isKinematic = true;
    body->mass = 100;
    seconds(1);
    EXPECT_EQ(tree->transform().position().z, 0) << "a standing tree does not move";

    body->isKinematic = false;  // felled: released and pushed over
    // An impulse of 200 on a mass of 100 changes the speed by 2 units per second. It points along
    // z, across the slope, so the tree does not simply tip downhill.
    body->addForce({0, 0, -200}, engine::ForceMode::Impulse);
    seconds(6);
    const Vector3 up = tree->transform().up();
    // A height component below 0.2 keeps the trunk within about 12 degrees of level, which leaves
    // room for the slope and small bumps of contact.
    EXPECT_LT(std::fabs(up.y), 0.2f) << "the trunk lies flat";
    EXPECT_LT(body->velocity.magnitude(), 0.1f) << "and has come to rest";
    // The trunk's middle lies half its thickness above the ground under it.
    const Vector3 middle = tree->transform().transformPoint({0, 4.5f, 0});
    EXPECT_NEAR(middle.y - field->sampleHeight(middle.x, middle.z), 0.6f, 0.15f);
}

// Resting heights add up from the floor: the crate's centre lies at 0.5 + 0.5 = 1, its top at 1.5,
// and the ball's centre at 1.5 + 0.5 = 2. The ball gets a wider tolerance because it rests on
// another moving body.
TEST_F(SimulationTest, BodiesRestOnStaticCollidersAndOnEachOther) {
    GameObject* floor = GameObject::create("Floor");
    engine::addBoxCollider(floor, {10, 1, 10});  // top at 0.5
    GameObject* crate = GameObject::create("Crate");
    crate->transform().setPosition({0, 3, 0});
    engine::addBoxCollider(crate, {1, 1, 1});
    crate->addComponent<Rigidbody>();
    GameObject* ball = GameObject::create("Ball");
    ball->transform().setPosition({0, 6, 0});
    engine::addSphereCollider(ball, 0.5f);
    ball->addComponent<Rigidbody>();
    seconds(4);
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.05f);
    EXPECT_NEAR(ball->transform().position().y, 2.0f, 0.1f);
}

float xOf(const GameObject& g) {
    return g.transform().position().x;
}

// Once every body has come to rest the world stands still; each way of stirring a resting body
// sets the simulation going again.
TEST_F(SimulationTest, EachWayOfStirringARestingBodyWakesTheWorld) {
    // stir is the single change made to a resting crate, and stirred tells from its position
    // whether the simulation took notice.
    struct Case {
        const char* what;
        void (*stir)(GameObject& crate);
        bool (*stirred)(const GameObject& crate);
    };
    // The lifted crate has to come back to 1, where it started: had the world stayed asleep, it
    // would still hang at 3. Falling those 2 units takes about 0.64 seconds, within the second
    // allowed. The raised ground lies above the crate's resting centre, so the crate has to be
    // pushed up.
    const Case cases[] = {
        {"lifted by the scene", [](GameObject& c) { c.transform().setPosition({0, 3, 0}); },
         [](const GameObject& c) { return std::fabs(c.transform().position().y - 1.0f) < 0.05f; }},
        {"an impulse", [](GameObject& c) { c.getComponent<Rigidbody>()->addForce({3, 0, 0}, engine::ForceMode::Impulse); },
         [](const GameObject& c) { return xOf(c) > 0.3f; }},
        {"a force", [](GameObject& c) { c.getComponent<Rigidbody>()->addForce({600, 0, 0}); },
         [](const GameObject& c) { return xOf(c) > 0.3f; }},
        {"a velocity", [](GameObject& c) { c.getComponent<Rigidbody>()->velocity = {3, 0, 0}; },
         [](const GameObject& c) { return xOf(c) > 0.3f; }},
        {"the ground raised under it",
         [](GameObject&) { Physics::setGroundHeight([](float, float) { return 2.0f; }); },
         [](const GameObject& c) { return c.transform().position().y >= 2.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* floor = GameObject::create("Floor");
        engine::addBoxCollider(floor, {10, 1, 10});  // top at 0.5
        GameObject* crate = GameObject::create("Crate");
        crate->transform().setPosition({0, 1, 0});
        engine::addBoxCollider(crate, {1, 1, 1});
        crate->addComponent<Rigidbody>();
        seconds(3);
        const Vector3 rested = crate->transform().position();
        seconds(1);
        // Compared exactly, without a tolerance, to show that the world really stands still. A
        // crate still creeping along could satisfy a later check without having been woken.
        ASSERT_EQ(crate->transform().position(), rested) << "at rest, nothing moves";

        c.stir(*crate);
        seconds(1);
        EXPECT_TRUE(c.stirred(*crate)) << "now at " << crate->transform().position().x << ", "
                                       << crate->transform().position().y;
        // The ground function would otherwise carry over and lift the crate of the next case.
        Physics::setGroundHeight(nullptr);
        // Removed at once rather than at the frame's end, because the next case puts a new floor
        // and crate in the same place.
        GameObject::destroyImmediate(crate);
        GameObject::destroyImmediate(floor);
    }
}

// A body switched off and on again (as the animals far from the camera are) comes back where the
// scene has put it, with the shape its colliders have then; the other bodies go on as they were.
TEST_F(SimulationTest, ABodySwitchedOffAndOnAgainComesBackWithTheShapeItHasThen) {
    struct Case {
        const char* name;
        Vector3 crateSize;  // given while it is off
        float restsAt;      // the crate's height on the floor
    };
    // A crate 3 tall rests with its centre at 0.5 + 1.5 = 2. Ending at 1 instead would mean that
    // the old shape had been kept.
    const Case cases[] = {
        {"the same box", {1, 1, 1}, 1.0f},
        {"a box grown taller while off", {1, 3, 1}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* floor = GameObject::create("Floor");
        engine::addBoxCollider(floor, {20, 1, 20});  // top at 0.5
        GameObject* crate = GameObject::create("Crate");
        crate->transform().setPosition({0, 1, 0});
        auto* box = engine::addBoxCollider(crate, {1, 1, 1});
        crate->addComponent<Rigidbody>();
        GameObject* ball = GameObject::create("Ball");
        ball->transform().setPosition({5, 1, 0});
        engine::addSphereCollider(ball, 0.5f);
        ball->addComponent<Rigidbody>();
        seconds(2);

        crate->setActive(false);
        seconds(0.5f);
        // Both the position and the size change while the crate is inactive, so they can take
        // effect only if switching it on reads them afresh.
        crate->transform().setPosition({-4, 6, 0});
        box->size = c.crateSize;
        // Lifting the ball while the crate is off shows that the rest of the world goes on being
        // simulated without it.
        ball->transform().setPosition({5, 6, 0});
        seconds(0.5f);
        crate->setActive(true);
        seconds(4);
        EXPECT_NEAR(crate->transform().position().x, -4, 0.05f) << "back where the scene put it";
        EXPECT_NEAR(crate->transform().position().y, c.restsAt, 0.05f) << "resting on its shape of now";
        EXPECT_NEAR(ball->transform().position().y, 1.0f, 0.05f) << "the ball fell and rests";
        for (GameObject* g : {floor, crate, ball}) GameObject::destroyImmediate(g);
    }
}

// Has two stages: the segment first swings down under gravity alone, then gravity is removed and
// the hinge's spring alone has to turn it.
TEST_F(SimulationTest, ARopeSegmentHangsFromItsHingeAndItsSpringPullsItBack) {
    GameObject* beam = GameObject::create("Beam");
    beam->transform().setPosition({0, 10, 0});
    Rigidbody* anchor = beam->addComponent<Rigidbody>();
    anchor->isKinematic = true;

    // A segment hinged at its top end, held out sideways to start with.
    GameObject* segment = GameObject::create("Segment");
    segment->transform().setPosition({0, 10, 0});
    // Turns the segment's local -y to world +x, so it starts out level with its free end at x = 2.
    segment->transform().setLocalEulerAngles({0, 0, 90});
    // The capsule is 2 long and centred 1 below the origin, which puts the origin, and with it the
    // hinge, at its top end.
    engine::addCapsuleCollider(segment, 0.1f, 2)->center = {0, -1, 0};
    auto* hinge = segment->addComponent<engine::HingeJoint>();
    ASSERT_NE(hinge->body(), nullptr) << "a hinge brings its own body";
    // Damps the swing, so that the segment hangs still after the 8 seconds instead of swinging
    // past the checks.
    hinge->body()->angularDrag = 1.5f;
    hinge->connectedBody = anchor;
    hinge->axis = {0, 0, 1};
    seconds(8);
    const Vector3 end = segment->transform().transformPoint({0, -2, 0});
    EXPECT_NEAR(end.x, 0, 0.1f) << "it swung down and hangs";
    EXPECT_NEAR(end.y, 8, 0.1f);
    EXPECT_NEAR(Vector3::distance(segment->transform().position(), {0, 10, 0}), 0, 0.05f)
        << "held at the hinge";
    // The angle counts from the pose in which the joint was made: from level to hanging is a
    // quarter turn. The sign depends on the sense of the axis, so it is left out.
    EXPECT_NEAR(std::fabs(hinge->angle()), 90, 3);

    // Without gravity, a spring with a target turns it to that angle.
    Physics::setGravity({0, 0, 0});
    // The spring is set up while the hinge is off, and has to act once it is enabled again. The
    // third value, 30, is the target angle in degrees checked below.
    hinge->setEnabled(false);
    hinge->useSpring = true;
    hinge->spring = {40, 8, 30};
    hinge->setEnabled(true);
    seconds(6);
    // Gravity is shared, and the fixture's destructor does not restore it, so the test has to.
    Physics::setGravity({0, -9.81f, 0});
    EXPECT_NEAR(hinge->angle(), 30, 3);
}

TEST_F(SimulationTest, AHingedBodyFollowsTheBodyItHangsFromToItsConnectedAnchor) {
    struct Case {
        const char* name;
        bool autoConfigure;
        Vector3 heldAt;  // where the body ends up, from the carrier
    };
    // With automatic configuration the starting offset, (3, 5, 0) - (0, 5, 0) = (3, 0, 0), is
    // kept. Otherwise the body has to be drawn from there to the given anchor, one unit below the
    // carrier.
    const Case cases[] = {
        {"where the two were when the joint was made", true, {3, 0, 0}},
        {"at the connected anchor given", false, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without gravity nothing but the hinge moves the towed body, so the final gap measures
        // the joint alone.
        Physics::setGravity({0, 0, 0});
        GameObject* carrier = GameObject::create("Carrier");
        carrier->transform().setPosition({0, 5, 0});
        auto* carried = carrier->addComponent<Rigidbody>();
        carried->isKinematic = true;
        GameObject* towed = GameObject::create("Towed");
        towed->transform().setPosition({3, 5, 0});
        auto* hinge = towed->addComponent<engine::HingeJoint>();
        hinge->connectedBody = carried;
        hinge->axis = Vector3::up();
        hinge->autoConfigureConnectedAnchor = c.autoConfigure;
        // Set in both cases: with automatic configuration on, this value must have no effect.
        hinge->connectedAnchor = {0, -1, 0};
        // Slows the towed body so that it does not go on swinging around the carrier after the
        // stops.
        hinge->body()->drag = 2;
        seconds(0.5f);
        // The carrier sets off and stops; asleep or awake, the towed body comes along.
        for (int frame = 0; frame < 120; ++frame) {
            carrier->transform().setPosition(carrier->transform().position() + Vector3{0, 0, 0.1f});
            engine.frame(1.0f / 60);
        }
        // A pause long enough for the bodies to come to rest, so that the second drive, 6 units
        // along x, also tests that moving the carrier wakes what hangs from it.
        seconds(2);
        for (int frame = 0; frame < 60; ++frame) {
            carrier->transform().setPosition(carrier->transform().position() + Vector3{0.1f, 0, 0});
            engine.frame(1.0f / 60);
        }
        seconds(0.5f);
        Physics::setGravity({0, -9.81f, 0});
        // The carrier never turns, so the gap in world axes can be compared directly with an
        // anchor given in the carrier's own.
        const Vector3 gap = towed->transform().position() - carrier->transform().position();
        EXPECT_NEAR(gap.x, c.heldAt.x, 0.02f);
        EXPECT_NEAR(gap.y, c.heldAt.y, 0.02f);
        EXPECT_NEAR(gap.z, c.heldAt.z, 0.02f);
        // The towed body goes first, so its joint is gone before the body it is connected to.
        GameObject::destroyImmediate(towed);
        GameObject::destroyImmediate(carrier);
    }
}

TEST_F(SimulationTest, SphereAndCapsuleCastsStopAtTheFirstSolidInTheWay) {
    GameObject* wall = GameObject::create("Wall");
    wall->transform().setPosition({5, 1, 0});
    engine::addBoxCollider(wall, {1, 2, 10});
    GameObject* zone = GameObject::create("Zone");
    zone->transform().setPosition({2, 1, 0});
    engine::addBoxCollider(zone, {1, 2, 10}, true);

    auto hit = Physics::sphereCast({0, 1, 0}, 0.5f, {1, 0, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject(), wall);
    // The wall's near face is at 5 - 0.5 = 4.5, and the distance is that of the sphere's centre:
    // 4.5 - 0.5 = 4.
    EXPECT_NEAR(hit->distance, 4.0f, 0.05f);  // the sphere's centre stops half a radius before the face
    EXPECT_NEAR(hit->normal.x, -1, 1e-3);

    // With triggers included the zone is met first, its near face being at 1.5.
    auto seen = Physics::sphereCast({0, 1, 0}, 0.5f, {1, 0, 0}, 20, engine::TriggerQuery::Collide);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->collider->gameObject(), zone);

    // A capsule walking under a beam: only a tall one meets it.
    GameObject* beam = GameObject::create("Beam");
    beam->transform().setPosition({0, 2.5f, 5});
    engine::addBoxCollider(beam, {4, 1, 1});
    // The beam's underside is at y = 2, so a capsule 1.8 tall standing on y = 0 passes beneath it.
    EXPECT_FALSE(Physics::capsuleCast({0, 0, 0}, 0.4f, 1.8f, {0, 0, 1}, 10));
    auto tall = Physics::capsuleCast({0, 0, 0}, 0.4f, 2.4f, {0, 0, 1}, 10);
    ASSERT_TRUE(tall);
    // The beam's near face is at z = 4.5, less the capsule's radius of 0.4.
    EXPECT_NEAR(tall->distance, 4.1f, 0.05f);
    // The same cast as above, but with the beam's transform passed as the one to ignore; nothing
    // else stands in the way.
    EXPECT_FALSE(Physics::capsuleCast({0, 0, 0}, 0.4f, 2.4f, {0, 0, 1}, 10, engine::TriggerQuery::Ignore,
                                      &beam->transform()));
}

}  // namespace
}  // namespace physicstest
