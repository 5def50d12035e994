/*
 * Checks which overlaps are reported to components, to whom, in which order and how often. Probes
 * on the objects write each report into the fixture's shared trace. A case places or changes
 * objects, runs a step, compares the trace and clears it before the next change, so each
 * comparison covers one change. Reports come from stepping the engine and not from moving an
 * object, so a step is needed between a change and its check.
 */
#include "PhysicsFixture.h"
#include "platform/core/Time.h"
#include "platform/physics/Mover.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// The zone reaches 1 from its centre and the boat's sphere 0.5, so they touch while the boat is
// within 1.5 along x. The expected order also fixes that the trigger's side is told before the
// solid's.
TEST_F(PhysicsTest, EnterAndExitAreReportedOncePerOverlapChangeOnBothObjects) {
    zone("Zone", {0, 0, 0});
    GameObject* boat = body("Boat", {5, 0, 0});
    step();
    EXPECT_THAT(trace, IsEmpty());

    boat->transform().setPosition({0.8f, 0, 0});
    // Three steps with the boat staying inside: a report repeated on each step would show up as
    // extra entries.
    step(3);
    EXPECT_THAT(trace, ElementsAre("Zone.enter(Boat)", "Boat.enter(Zone)"));

    trace.clear();
    boat->transform().setPosition({-0.5f, 0, 0});  // moved, still inside
    step();
    EXPECT_THAT(trace, IsEmpty());

    boat->transform().setPosition({1.6f, 0, 0});  // just out: the sphere ends at 1.1 beyond the box
    step(3);
    EXPECT_THAT(trace, ElementsAre("Zone.exit(Boat)", "Boat.exit(Zone)"));
}

// The rock overlaps the zone but neither of them can move. The reach overlaps the player's own
// sphere, but both belong to one body. The player stands at 10, so its reach of 2 stays clear of
// the zone.
TEST_F(PhysicsTest, OverlapsWithoutAMovingBodyOrWithinOneBodyAreNotReported) {
    zone("Zone", {0, 0, 0});
    GameObject* rock = GameObject::create("Rock");  // static solid collider inside the zone
    engine::addSphereCollider(rock, 0.5f);
    rock->addComponent<ContactProbe>(&trace);

    GameObject* player = body("Player", {10, 0, 0});
    GameObject* reach = GameObject::create("Reach", &player->transform());  // the player's own trigger
    engine::addSphereCollider(reach, 2, true);
    reach->addComponent<ContactProbe>(&trace);
    step(2);
    EXPECT_THAT(trace, IsEmpty());
}

TEST_F(PhysicsTest, MoversAndChildCollidersOfABodyCountAsMoving) {
    zone("EndPoint", {0, 0, 0});
    GameObject* walker = GameObject::create("Walker");
    // The mover sits on the parent, which has no collider; it is the child's collider that must
    // count as moving.
    walker->addComponent<engine::Mover>();
    GameObject* feet = GameObject::create("Feet", &walker->transform());
    engine::addSphereCollider(feet, 0.5f);
    feet->addComponent<ContactProbe>(&trace);

    GameObject* cart = GameObject::create("Cart");
    cart->transform().setPosition({0, 0, 10});
    // This body is not kinematic, so with gravity on it would fall away from where the test puts
    // it.
    cart->addComponent<engine::Rigidbody>()->useGravity = false;
    cart->addComponent<ContactProbe>(&trace);
    GameObject* wheel = GameObject::create("Wheel", &cart->transform());
    engine::addSphereCollider(wheel, 0.5f);
    step();
    // Here the collider's own object, Feet, gets the report, unlike the cart below, where the
    // object carrying the body gets it.
    EXPECT_THAT(trace, ElementsAre("EndPoint.enter(Feet)", "Feet.enter(EndPoint)"));

    trace.clear();
    cart->transform().setPosition({0, 0, 0});
    // The wheel now overlaps the feet as well, but both are solid, so that pair adds nothing to
    // the trace.
    step();
    // The body's object hears about its child collider's contacts.
    EXPECT_THAT(trace, ElementsAre("EndPoint.enter(Wheel)", "Cart.enter(EndPoint)"));
}

// A trigger that moves meets a solid that moves too (the player's reach and an animal), whichever of
// them moved.
TEST_F(PhysicsTest, AMovingTriggerMeetsAMovingSolid) {
    GameObject* reach = GameObject::create("Reach");
    reach->transform().setPosition({0, 0, 10});
    reach->addComponent<engine::Mover>();
    engine::addSphereCollider(reach, 1, true);
    reach->addComponent<ContactProbe>(&trace);
    GameObject* boat = body("Boat", {5, 0, 0});
    step();
    EXPECT_THAT(trace, IsEmpty());

    // The centres are now 1 apart, less than the radii 1 + 0.5. First the trigger moves, and
    // afterwards the solid leaves and returns while the trigger stays put.
    reach->transform().setPosition({4, 0, 0});
    step();
    EXPECT_THAT(trace, ElementsAre("Reach.enter(Boat)", "Boat.enter(Reach)"));
    trace.clear();
    boat->transform().setPosition({8, 0, 0});
    step();
    EXPECT_THAT(trace, ElementsAre("Reach.exit(Boat)", "Boat.exit(Reach)"));
    trace.clear();
    boat->transform().setPosition({5, 0, 0});
    step();
    EXPECT_THAT(trace, ElementsAre("Reach.enter(Boat)", "Boat.enter(Reach)"));
}

// Either collider could report the pair as its own trigger contact, so this guards against doubled
// reports. B is given a body because two fixed triggers would not be compared at all.
TEST_F(PhysicsTest, TwoTriggersMeetOnce) {
    zone("A", {0, 0, 0});
    GameObject* b = zone("B", {1, 0, 0});
    b->addComponent<engine::Rigidbody>()->isKinematic = true;
    step(2);
    EXPECT_THAT(trace, ElementsAre("A.enter(B)", "B.enter(A)"));
}

// Each way a collider stops taking part ends its contacts with one exit on both sides.
TEST_F(PhysicsTest, LeavingWithoutMovingEndsTheContact) {
    // leave and comeBack undo each other. They receive both the boat and its parent, so a case can
    // act on either.
    struct Case {
        const char* what;
        void (*leave)(GameObject& boat, GameObject& holder);
        void (*comeBack)(GameObject& boat, GameObject& holder);
    };
    const Case cases[] = {
        {"deactivate the object", [](GameObject& b, GameObject&) { b.setActive(false); },
         [](GameObject& b, GameObject&) { b.setActive(true); }},
        {"deactivate a parent", [](GameObject&, GameObject& h) { h.setActive(false); },
         [](GameObject&, GameObject& h) { h.setActive(true); }},
        {"disable the collider",
         [](GameObject& b, GameObject&) { b.getComponent<engine::Collider>()->setEnabled(false); },
         [](GameObject& b, GameObject&) { b.getComponent<engine::Collider>()->setEnabled(true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* z = zone("Zone", {0, 0, 0});
        GameObject* holder = GameObject::create("Holder");
        GameObject* boat = body("Boat", {0, 0, 0});
        boat->transform().setParent(&holder->transform());
        step();
        trace.clear();

        c.leave(*boat, *holder);
        // The second step would reveal an exit that is reported again while the boat stays away.
        step(2);
        // The boat is told as well, even though it or its collider is already switched off when
        // the report is made.
        EXPECT_THAT(trace, ElementsAre("Zone.exit(Boat)", "Boat.exit(Zone)"));
        trace.clear();
        c.comeBack(*boat, *holder);
        step();
        EXPECT_THAT(trace, ElementsAre("Zone.enter(Boat)", "Boat.enter(Zone)"));

        // Takes the boat along as its child. Clearing the trace afterwards drops anything the
        // removal may have written.
        GameObject::destroyImmediate(holder);
        GameObject::destroyImmediate(z);
        trace.clear();
    }
}

// A deferred destroy leaves the item alive until late in the frame, long enough for its own probe
// to hear the exit. The extra step then shows that the contact is not ended twice.
TEST_F(PhysicsTest, DestroyingDuringTheFrameReportsTheExitBeforeTheObjectGoes) {
    zone("Zone", {0, 0, 0});
    GameObject* item = body("Item", {0, 0, 0});
    step();
    trace.clear();

    GameObject::destroy(item);
    step();
    EXPECT_THAT(trace, ElementsAre("Zone.exit(Item)", "Item.exit(Zone)"));
    trace.clear();
    step();
    EXPECT_THAT(trace, IsEmpty());
}

// Unlike a deferred destroy, an immediate one leaves no item to name in a report, so the zone is
// not told of an exit either.
TEST_F(PhysicsTest, AColliderDestroyedAtOnceDropsItsContactsQuietly) {
    zone("Zone", {0, 0, 0});
    GameObject* item = body("Item", {0, 0, 0});
    step();
    trace.clear();
    GameObject::destroyImmediate(item);
    step(2);
    EXPECT_THAT(trace, IsEmpty());

    body("Next", {0, 0, 0});  // the zone still works
    step();
    EXPECT_THAT(trace, ElementsAre("Zone.enter(Next)", "Next.enter(Zone)"));
}

// A handler that destroys or deactivates in the middle of the reports must not break the others.
TEST_F(PhysicsTest, HandlersMayDestroyOrDeactivateWhatTheyMeet) {
    class Eater : public engine::Component {
    public:
        void onTriggerEnter(engine::Collider& other) override {
            // Removes the other object while its contact is still being reported, so the apple's
            // own side can no longer be told.
            GameObject::destroyImmediate(other.gameObject());
        }
    };
    class Hider : public engine::Component {
    public:
        void onTriggerEnter(engine::Collider& other) override { other.gameObject()->setActive(false); }
    };
    GameObject* eater = zone("Eater", {0, 0, 0});
    // Added after the zone's probe, and the probe still records the enter, although the apple is
    // destroyed in the same round of reports.
    eater->addComponent<Eater>();
    GameObject* hider = zone("Hider", {10, 0, 0});
    hider->addComponent<Hider>();
    body("Apple", {0, 0, 0});
    GameObject* pear = body("Pear", {10, 0, 0});
    step();
    EXPECT_EQ(GameObject::find("Apple"), nullptr);
    EXPECT_FALSE(pear->activeSelf());
    step();
    // Pear, being merely deactivated, still hears its enter, and the next step reports the exit to
    // both sides. Apple never appears as a listener, and no exit follows for it. The order between
    // the two pairs is left open.
    EXPECT_THAT(trace, UnorderedElementsAre("Eater.enter(Apple)", "Hider.enter(Pear)", "Pear.enter(Hider)",
                                            "Hider.exit(Pear)", "Pear.exit(Hider)"));
}

// With the time scale at 0 no game time passes, yet objects placed on top of each other must still
// be noticed.
TEST_F(PhysicsTest, TimeScaleZeroStillReportsContacts) {
    zone("Zone", {0, 0, 0});
    body("Boat", {0, 0, 0});
    engine::Time::setTimeScale(0);
    step();
    // Put back before the check, as the time scale is set through a static call and would slow
    // later tests to a halt.
    engine::Time::setTimeScale(1);
    EXPECT_THAT(trace, ElementsAre("Zone.enter(Boat)", "Boat.enter(Zone)"));
}

}  // namespace
}  // namespace physicstest
