/*
 * Checks how transforms combine along a chain of parents, how reparenting treats placement, and
 * how siblings are ordered. Placement tests set local values, compare the world results with
 * vectors worked out by hand, then set world positions and read the local values back, so both
 * directions are covered. Order tests turn a parent's children into a list of names and compare
 * that after each move.
 */
#include "platform/core/Transform.h"

#include <cmath>
#include <sstream>

#include "CoreFixture.h"
#include "platform/core/Log.h"

namespace coretest {
namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
using ::testing::ElementsAre;

::testing::AssertionResult near(Vector3 actual, Vector3 expected) {
    // The tolerance absorbs float rounding from the rotations. A NaN in either vector makes the
    // comparison false, so it is reported as a failure.
    if (Vector3::distance(actual, expected) < 1e-4f) return ::testing::AssertionSuccess();
    std::ostringstream out;
    out << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
    return ::testing::AssertionFailure() << out.str();
}

std::vector<std::string> childNames(const engine::Transform& t) {
    std::vector<std::string> out;
    for (int i = 0; i < t.childCount(); ++i) out.push_back(t.getChild(i)->gameObject()->name());
    return out;
}

TEST_F(CoreTest, WorldPlacementUnderRotatedAndScaledParents) {
    engine::Transform& parent = GameObject::create("Parent")->transform();
    parent.setLocalPosition({1, 2, 3});
    parent.setLocalEulerAngles({0, 90, 0});
    parent.setLocalScale({2, 2, 2});
    engine::Transform& child = GameObject::create("Child", &parent)->transform();
    child.setLocalPosition({1, 0, 0});
    child.setLocalScale({1, 1, 3});
    engine::Transform& leaf = GameObject::create("Leaf", &child)->transform();
    leaf.setLocalPosition({0, 0, 1});

    // Scale comes first, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), a turn
    // of 90 degrees about y makes it (0, 0, -2), and adding (1, 2, 3) gives (1, 2, 1).
    EXPECT_TRUE(near(child.position(), {1, 2, 1}));
    EXPECT_TRUE(near(child.forward(), {1, 0, 0}));
    EXPECT_TRUE(near(child.right(), {0, 0, -1}));
    EXPECT_TRUE(near(child.lossyScale(), {2, 2, 6}));
    // In the child, z = 1 is scaled by 3 and shifted to (1, 0, 3). The parent doubles that to (2,
    // 0, 6), turns it to (6, 0, -2) and moves it to (7, 2, 1).
    EXPECT_TRUE(near(leaf.position(), {7, 2, 1}));

    // This is the child's own world position, so the local position has to come out as zero.
    leaf.setPosition({1, 2, 1});
    EXPECT_TRUE(near(leaf.localPosition(), {0, 0, 0}));
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{3, -1, 2}, Vector3{-4, 5, 0.5f}}) {
        leaf.setPosition(p);
        EXPECT_TRUE(near(leaf.position(), p));
        // Here p serves as a point in the child's local space; going to world and back must undo
        // scale and rotation at both levels.
        EXPECT_TRUE(near(child.inverseTransformPoint(child.transformPoint(p)), p));
    }
}

TEST_F(CoreTest, NonUniformScaleAboveARotationScalesAlongTheOuterAxes) {
    engine::Transform& outer = GameObject::create("Outer")->transform();
    outer.setLocalScale({2, 1, 1});
    engine::Transform& turned = GameObject::create("Turned", &outer)->transform();
    turned.setLocalEulerAngles({0, 90, 0});
    engine::Transform& a = GameObject::create("A", &turned)->transform();
    a.setLocalPosition({1, 0, 0});
    engine::Transform& b = GameObject::create("B", &turned)->transform();
    b.setLocalPosition({0, 0, 1});
    // The turn sends local x to world -z, which the outer x scale does not touch. Local z goes to
    // world x and is doubled. Applying the scale before the turn would stretch A and leave B at 1.
    EXPECT_TRUE(near(a.position(), {0, 0, -1}));
    EXPECT_TRUE(near(b.position(), {2, 0, 0}));
    // The inverse path: world x = 4 is halved by the outer scale and turned back into local z = 2.
    b.setPosition({4, 0, 0});
    EXPECT_TRUE(near(b.localPosition(), {0, 0, 2}));
}

TEST_F(CoreTest, ReparentingKeepsWorldOrLocalPlacement) {
    struct Case {
        bool worldPositionStays;
        Vector3 local, world, forward, lossyScale;
    };
    // Keeping the world place: (5, 0, 0) less the parent's (1, 0, 0) is (4, 0, 0), turned back to
    // (0, 0, 4) and halved to (0, 0, 2). Keeping the local place: (5, 0, 0) doubles, turns to (0,
    // 0, -10) and shifts to (1, 0, -10).
    const Case cases[] = {
        {true, {0, 0, 2}, {5, 0, 0}, {0, 0, 1}, {1, 1, 1}},
        {false, {5, 0, 0}, {1, 0, -10}, {1, 0, 0}, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worldPositionStays ? "world stays" : "local stays");
        engine::Transform& parent = GameObject::create("Parent")->transform();
        parent.setLocalPosition({1, 0, 0});
        parent.setLocalEulerAngles({0, 90, 0});
        parent.setLocalScale({2, 2, 2});
        // Takes position 0, so the moved transform must be appended at position 1.
        GameObject::create("First", &parent);
        engine::Transform& t = GameObject::create("Moving")->transform();
        t.setLocalPosition({5, 0, 0});
        t.setParent(&parent, c.worldPositionStays);
        EXPECT_EQ(t.parent(), &parent);
        EXPECT_EQ(t.getSiblingIndex(), 1);
        EXPECT_TRUE(near(t.localPosition(), c.local));
        EXPECT_TRUE(near(t.position(), c.world));
        EXPECT_TRUE(near(t.forward(), c.forward));
        EXPECT_TRUE(near(t.lossyScale(), c.lossyScale));

        // The default keeps the world placement, so both cases stay where they were, and the
        // object becomes a root of the active scene.
        t.setParent(nullptr);
        EXPECT_EQ(t.parent(), nullptr);
        EXPECT_EQ(t.gameObject()->scene(), engine::SceneManager::activeScene());
        EXPECT_TRUE(near(t.position(), c.world));
        EXPECT_EQ(parent.childCount(), 1);
    }
}

TEST_F(CoreTest, SiblingOrder) {
    engine::Transform& row = GameObject::create("Row")->transform();
    engine::Transform& a = GameObject::create("A", &row)->transform();
    engine::Transform& b = GameObject::create("B", &row)->transform();
    engine::Transform& c = GameObject::create("C", &row)->transform();
    c.setSiblingIndex(0);
    EXPECT_THAT(childNames(row), ElementsAre("C", "A", "B"));
    EXPECT_EQ(a.getSiblingIndex(), 1);
    a.setAsLastSibling();
    EXPECT_THAT(childNames(row), ElementsAre("C", "B", "A"));
    b.setAsFirstSibling();
    EXPECT_THAT(childNames(row), ElementsAre("B", "C", "A"));
    // An index past the end is clamped to the last place: B leaves the front of B, C, A, which
    // gives C, A, B.
    b.setSiblingIndex(99);
    EXPECT_THAT(childNames(row), ElementsAre("C", "A", "B"));
    // A negative index is clamped to 0, where C already stands.
    c.setSiblingIndex(-5);
    EXPECT_EQ(c.getSiblingIndex(), 0);
    EXPECT_EQ(row.getSiblingIndex(), 0);
    // Objects without a parent are ordered too, among the roots of their scene, so the new first
    // root pushes Row to 1.
    GameObject::create("Second root")->transform().setAsFirstSibling();
    EXPECT_EQ(row.getSiblingIndex(), 1);
}

TEST_F(CoreTest, HierarchyQueriesAndARefusedCycle) {
    engine::Transform& top = GameObject::create("Top")->transform();
    engine::Transform& mid = GameObject::create("Mid", &top)->transform();
    engine::Transform& low = GameObject::create("Low", &mid)->transform();
    EXPECT_EQ(low.root(), &top);
    EXPECT_TRUE(low.isChildOf(&top));
    EXPECT_FALSE(top.isChildOf(&low));
    engine::LogCapture log;
    // Low is below Top through Mid, so this would close a loop in which walking up to the root
    // does not end. The call is refused with a log line naming the object, and the links stay as
    // they were.
    top.setParent(&low);
    EXPECT_TRUE(log.contains("Top"));
    EXPECT_EQ(top.parent(), nullptr);
    EXPECT_EQ(low.parent(), &mid);
    // Top is still the one root; the refused move neither removed it from the scene's roots nor
    // added it twice.
    EXPECT_EQ(engine::SceneManager::activeScene()->rootCount(), 1);
}

}  // namespace
}  // namespace coretest
