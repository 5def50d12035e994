/*
 * Drives a head and an arm that carry LookAtEnemy, together with the AimManager that picks their
 * target, through an engine stepped at 60 frames a second. A test places enemies, calls rig() to
 * attach the manager, runs frames and then reads rotations, flags and the selected enemy. Enemies
 * have to exist before the manager starts, because it gathers its list then. The flag canShoot
 * belongs to the LookAtEnemy class and not to one part, so the fixture resets class-wide state and
 * input before it creates objects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/ClassWide.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "world/AimManager.h"
#include "world/Enemy.h"
#include "world/LookAtEnemy.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// A character at the origin facing +z with a head and a right arm, and enemies to place.
class AimRigTest : public ::testing::Test {
protected:
    AimRigTest() {
        engine::resetClassWideState();
        engine::Input::reset();
        character = GameObject::create("Hunter");
        head = part("Head", false);
        arm = part("RightArm", true);
    }
    ~AimRigTest() override { engine::Input::reset(); }

    // Both parts hang 1.5 above the character's origin, so an enemy placed at height 1.5 is level
    // with them and the turn towards it is purely sideways.
    LookAtEnemy* part(const char* name, bool rightArm) {
        GameObject* g = GameObject::create(name, &character->transform());
        g->transform().setLocalPosition({0, 1.5f, 0});
        auto* p = g->addComponent<LookAtEnemy>();
        p->fovStartPoint = character;
        p->rightArm = rightArm;
        return p;
    }
    GameObject* enemy(const char* name, Vector3 at) {
        GameObject* g = GameObject::create(name);
        g->transform().setPosition(at);
        g->addComponent<Enemy>()->me = g;
        return g;
    }
    // Attaches the manager on the first call and returns the same one afterwards. Attaching late
    // lets a test place its enemies first.
    AimManager* rig() {
        if (!manager) manager = character->addComponent<AimManager>();
        return manager;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0f / 60);
    }

    // Declared ahead of the pointers, so it is constructed before the constructor body creates
    // objects. Those pointers are plain references that the fixture never deletes.
    engine::Engine engine;
    GameObject* character = nullptr;
    LookAtEnemy* head = nullptr;
    LookAtEnemy* arm = nullptr;
    AimManager* manager = nullptr;
};

TEST_F(AimRigTest, SelectsTheNearestEnemyWithinRangeAndKeepsTheLastSelection) {
    struct Case {
        float distance;
        bool selected;
    };
    // The range limit is exclusive: 999 is selected, exactly 1000 is not.
    for (const Case& c : {Case{999, true}, Case{1000, false}, Case{1000.5f, false}}) {
        SCOPED_TRACE(c.distance);
        GameObject* far = enemy("Far", {0, 0, c.distance});
        GameObject* holder = GameObject::create("Rig");
        AimManager* m = holder->addComponent<AimManager>();
        frames(1);
        EXPECT_EQ(m->closestEnemy.get() == far, c.selected);
        // Enemy and manager are removed at once, so the next round and the checks after the loop
        // start without them.
        GameObject::destroyImmediate(far);
        GameObject::destroyImmediate(holder);
    }
    GameObject* a = enemy("A", {0, 0, 30});
    GameObject* b = enemy("B", {0, 0, 20});
    rig();
    frames(1);
    EXPECT_EQ(rig()->closestEnemy.get(), b);
    a->transform().setPosition({0, 0, 2000});  // both out of range: the selection stays
    b->transform().setPosition({0, 0, 2000});
    frames(1);
    EXPECT_EQ(rig()->closestEnemy.get(), b);
    // With both back in range A at 30 beats B at 40, so the kept selection is replaced as soon as
    // an enemy qualifies again.
    a->transform().setPosition({0, 0, 30});
    b->transform().setPosition({0, 0, 40});
    frames(1);
    EXPECT_EQ(rig()->closestEnemy.get(), a);
    // At distance 1 this enemy would win if it were listed, so A staying selected shows that the
    // list is not refreshed.
    GameObject* later = enemy("Later", {0, 0, 1});  // listed only when the manager started
    frames(1);
    EXPECT_EQ(rig()->closestEnemy.get(), a);
    (void)later;
}

TEST_F(AimRigTest, PartsTrackWithinTheirConeHoldBetweenTheConesAndRestBeyond) {
    GameObject* target = enemy("Deer", {0, 1.5f, 10});
    const Vector3 at = character->transform().position();
    // The angle is measured from +z towards +x on a circle of radius 10: 30 degrees gives x = 5
    // and z of about 8.66.
    auto place = [&](float degrees) {
        const float r = degrees * 3.14159265f / 180;
        target->transform().setPosition(at + Vector3{std::sin(r) * 10, 1.5f, std::cos(r) * 10});
    };
    place(30);
    rig();
    frames(60);
    // A forward vector turned 30 degrees from +z has x = sin 30 = 0.5.
    EXPECT_NEAR(head->transform().forward().x, 0.5f, 0.01f) << "turned to face the deer at 30 degrees";
    EXPECT_TRUE(arm->canShootRight);
    EXPECT_TRUE(LookAtEnemy::canShoot);

    place(60);  // between the cones: everything holds
    // Taken after the deer has moved but before a frame runs, so the exact comparison below shows
    // that 30 frames changed nothing.
    const Quaternion held = head->transform().rotation();
    frames(30);
    EXPECT_EQ(head->transform().rotation(), held);
    EXPECT_TRUE(arm->canShootRight);

    place(120);  // beyond the reset cone: back to rest, the arm lowered
    frames(60);
    EXPECT_EQ(head->transform().localRotation(), Quaternion());
    // Turning up, (0, 1, 0), by 90 degrees about x gives (0, 0, 1), hence z = 1.
    EXPECT_NEAR(arm->transform().up().z, 1, 1e-3) << "the arm rests turned 90 degrees about x";
    EXPECT_FALSE(arm->canShootRight);
}

TEST_F(AimRigTest, TurnsAtMostItsLookSpeedAndStaysLevelUnlessItLeans) {
    // Seen from the head at height 1.5 the bird lies at (5, 5, 10), so facing it fully takes both
    // a sideways turn and a tilt.
    GameObject* bird = enemy("Bird", {5, 6.5f, 10});  // up and to the right
    rig();
    frames(2);  // the first frame selects the bird, the second turns towards it
    const Vector3 before = head->transform().forward();
    frames(1);
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos returns
    // NaN, so it is clamped first.
    const float turned =
        std::acos(std::clamp(Vector3::dot(before, head->transform().forward()), -1.0f, 1.0f)) * 180 /
        3.14159265f;
    // lookSpeed is in degrees per second, so one frame may turn lookSpeed / 60. The bird must
    // still be more than one step away here, or the measured turn would be smaller.
    EXPECT_NEAR(turned, head->lookSpeed / 60, 0.05f);
    frames(120);
    EXPECT_NEAR(head->transform().forward().y, 0, 1e-4) << "a part that cannot lean stays level";

    head->canLean = true;
    frames(120);
    const Vector3 towards = (bird->transform().position() - head->transform().position()).normalized();
    // Once leaning is allowed, forward gains the height it lacked: (5, 5, 10) normalized has y of
    // about 0.41.
    EXPECT_NEAR(Vector3::dot(head->transform().forward(), towards), 1, 1e-3);
}

TEST_F(AimRigTest, AShotNeedsAnArmOnTargetAndThePartsRestOnceTheTargetIsGone) {
    GameObject* boar = enemy("Boar", {0, 1.5f, 10});
    rig();
    // No frame has run yet, so the flag is cleared and the target set by hand. That leaves the
    // missing aim as the reason the shot does nothing.
    LookAtEnemy::canShoot = false;
    rig()->closestEnemy = boar;
    rig()->Shoot();  // no arm on target yet
    frames(1);
    ASSERT_NE(GameObject::find("Boar"), nullptr);

    frames(30);
    ASSERT_TRUE(LookAtEnemy::canShoot);
    engine::Input::keyDown(engine::KeyCode::LeftControl);
    frames(1);
    engine::Input::keyUp(engine::KeyCode::LeftControl);
    frames(1);
    EXPECT_EQ(GameObject::find("Boar"), nullptr) << "the left Control key shot it";
    EXPECT_TRUE(rig()->enemiesList.empty());
    frames(90);
    EXPECT_EQ(head->transform().localRotation(), Quaternion());
    EXPECT_FALSE(arm->canShootRight);

    GameObject* other = enemy("Other", {0, 1.5f, 12});
    // The manager has already started, so a new enemy must be added to its list by hand to be
    // considered.
    rig()->enemiesList.emplace_back(other);
    frames(60);
    EXPECT_EQ(head->enemy.get(), other) << "another enemy is taken up";
    EXPECT_TRUE(arm->canShootRight);
}

}  // namespace
