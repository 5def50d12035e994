/*
 * Checks the shape geometry first and then the scene queries built on it. The ShapesTest cases
 * call the overlap, ray and collider-to-world functions directly, with distances that can be
 * worked out by hand. The PhysicsTest cases build small scenes and ask Physics what it finds,
 * giving each obstacle its own distance so that the answer tells which one was met. The last two
 * run the same list of queries over walls that are destroyed or moved, both before and after the
 * next step, so an answer taken from stale positions would show up.
 */
#include <functional>

#include "PhysicsFixture.h"
#include "platform/physics/Mover.h"
#include "platform/physics/Shapes.h"

namespace physicstest {
namespace {

using engine::Collider;
using engine::GameObject;
using engine::Physics;
using engine::Quaternion;
using engine::TriggerQuery;
using engine::Vector3;
using engine::WorldShape;

// Most pairs sit a small margin to one side of contact, so a test that compared only bounding
// boxes or ignored rotation would give a wrong answer somewhere in the table.
TEST(ShapesTest, OverlapTestsAgreeWithTheGeometry) {
    // Turned 45 degrees about y, a box of half extent 1 reaches 1.414 along x instead of 1, while
    // its faces point along the diagonals.
    const Quaternion turned = Quaternion::euler(0, 45, 0);
    struct Case {
        const char* what;
        WorldShape s, t;
        bool overlap;
    };
    // Boxes are given by half extents and spheres exactly touching count as overlapping. Corner
    // case: the nearest box point is (1, 1, 0), so the gap is 0.6 * 1.414 = 0.85, more than the
    // radius 0.8. Turned boxes: the centres are 1.5 * 1.414 = 2.12 apart along a face normal, but
    // the half extents add up to just 1.5. Capsule over an edge: the gap is 0.5 * 1.414 = 0.71,
    // more than 0.6.
    const Case cases[] = {
        {"spheres touching", WorldShape::sphere({0, 0, 0}, 1), WorldShape::sphere({2, 0, 0}, 1), true},
        {"spheres apart", WorldShape::sphere({0, 0, 0}, 1), WorldShape::sphere({2.01f, 0, 0}, 1), false},
        {"sphere at a box corner, inside the box bounds but off the corner",
         WorldShape::box({0, 0, 0}, {}, {1, 1, 1}), WorldShape::sphere({1.6f, 1.6f, 0}, 0.8f), false},
        {"sphere at a box face", WorldShape::box({0, 0, 0}, {}, {1, 1, 1}),
         WorldShape::sphere({1.7f, 0, 0}, 0.8f), true},
        {"turned box: its corner reaches further along x", WorldShape::box({0, 0, 0}, turned, {1, 1, 1}),
         WorldShape::sphere({1.8f, 0, 0}, 0.5f), true},
        {"turned boxes whose bounds overlap but whose faces do not",
         WorldShape::box({0, 0, 0}, turned, {1, 1, 1}),
         WorldShape::box({1.5f, 0, 1.5f}, turned, {0.5f, 0.5f, 0.5f}), false},
        {"boxes stacked", WorldShape::box({0, 0, 0}, {}, {1, 1, 1}),
         WorldShape::box({0, 1.9f, 0}, turned, {1, 1, 1}), true},
        {"capsule lying across a box top", WorldShape::box({0, 0, 0}, {}, {1, 1, 1}),
         WorldShape::capsule({-3, 1.4f, 0}, {3, 1.4f, 0}, 0.5f), true},
        {"capsule over a box edge but clear of it", WorldShape::box({0, 0, 0}, {}, {1, 1, 1}),
         WorldShape::capsule({1.5f, 1.5f, -3}, {1.5f, 1.5f, 3}, 0.6f), false},
        {"skew capsules near at their middles", WorldShape::capsule({-2, 0, 0}, {2, 0, 0}, 0.3f),
         WorldShape::capsule({0, 0.5f, -2}, {0, 0.5f, 2}, 0.3f), true},
        {"skew capsules apart", WorldShape::capsule({-2, 0, 0}, {2, 0, 0}, 0.3f),
         WorldShape::capsule({0, 0.7f, -2}, {0, 0.7f, 2}, 0.3f), false},
        {"sphere beyond a capsule end", WorldShape::capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
         WorldShape::sphere({0, 3.1f, 0}, 0.5f), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Asked in both orders, because the answer for two shapes of different kinds must not
        // depend on which one is passed first.
        EXPECT_EQ(engine::shapesOverlap(c.s, c.t), c.overlap);
        EXPECT_EQ(engine::shapesOverlap(c.t, c.s), c.overlap);
    }
}

// A hit distance runs from the ray's origin to the surface, not to the centre. A ray that starts
// inside a shape hits at 0, and a miss is an empty optional.
TEST(ShapesTest, RaysMeetEachShapeAtItsSurface) {
    const Vector3 o{-10, 0, 0}, x{1, 0, 0};
    struct Case {
        const char* what;
        WorldShape shape;
        Vector3 origin;
        std::optional<float> distance;
    };
    // The rays start at x = -10 unless the case says otherwise. A capsule from x = 0 to 5 with
    // radius 0.5 has its rounded end at -0.5, hence 9.5. The sphere at 40 would be met after 49
    // units, beyond the reach of 30 passed below.
    const Case cases[] = {
        {"sphere", WorldShape::sphere({0, 0, 0}, 2), o, 8.0f},
        {"box", WorldShape::box({0, 0, 0}, {}, {1, 3, 3}), o, 9.0f},
        {"capsule side", WorldShape::capsule({0, -1, 0}, {0, 1, 0}, 0.5f), o, 9.5f},
        {"capsule end", WorldShape::capsule({0, 0, 0}, {5, 0, 0}, 0.5f), o, 9.5f},
        {"from inside", WorldShape::box({0, 0, 0}, {}, {1, 1, 1}), {0, 0, 0}, 0.0f},
        {"passing above", WorldShape::sphere({0, 0, 0}, 1), {-10, 1.5f, 0}, std::nullopt},
        {"behind the origin", WorldShape::sphere({-20, 0, 0}, 1), o, std::nullopt},
        {"beyond reach", WorldShape::sphere({40, 0, 0}, 1), o, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto d = engine::rayDistance(c.shape, c.origin, x, 30);
        // Has to be an ASSERT: if a hit came back where none is expected, the comparison below
        // would read an empty optional.
        ASSERT_EQ(d.has_value(), c.distance.has_value());
        if (d) {
            EXPECT_NEAR(*d, *c.distance, 1e-4);
        }
    }
}

// Takes a capsule through a scaled parent and a turned child. The radius becomes 0.5 * 2 = 1 and
// the height 4 * 2 = 8. The collider's centre offset of 1 is turned to -x and doubled, which puts
// the middle at 10 - 2 = 8.
TEST(ShapesTest, ColliderVolumesFollowTheirObjectsTransform) {
    engine::Engine engine;
    GameObject* parent = GameObject::create("Parent");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setLocalScale({2, 2, 2});
    GameObject* g = GameObject::create("Log", &parent->transform());
    g->transform().setLocalEulerAngles({0, 0, 90});
    Collider* log = engine::addCapsuleCollider(g, 0.5f, 4);
    log->center = {0, 1, 0};  // one unit along the local y, which the turn lays along -x
    WorldShape w = engine::worldShapeOf(*log);
    EXPECT_EQ(w.kind, WorldShape::Kind::Capsule);
    EXPECT_NEAR(w.radius, 1, 1e-5);
    EXPECT_NEAR(w.center.x, 8, 1e-4);
    // The absolute value leaves open which of a and b is which end of the capsule.
    EXPECT_NEAR(std::fabs(w.a.x - w.b.x), 8 - 2, 1e-4);  // height 8, less a radius at each end
    EXPECT_NEAR(w.a.y, 0, 1e-4);
}

// Four unit boxes stand in a row along x, and the two nearest are the ones a plain raycast must
// ignore: an inactive one at 1 and a trigger at 2.
TEST_F(PhysicsTest, RaycastFindsTheNearestLiveColliderAndSkipsTriggersUnlessAsked) {
    auto make = [](const char* name, float x, bool trigger) {
        GameObject* g = GameObject::create(name);
        g->transform().setPosition({x, 0, 0});
        return engine::addBoxCollider(g, {1, 1, 1}, trigger);
    };
    make("Far", 8, false);
    Collider* nearCollider = make("Near", 4, false);
    make("Reach", 2, true);
    Collider* off = make("Off", 1, false);
    off->gameObject()->setActive(false);

    // The direction is deliberately not of unit length. The distance must still come out in world
    // units: the box at 4 has its near face at 3.5, whereas counting in lengths of the direction
    // would give about 1.17.
    auto hit = Physics::raycast({0, 0, 0}, {3, 0, 0}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, nearCollider);
    EXPECT_NEAR(hit->distance, 3.5f, 1e-5);
    EXPECT_NEAR(hit->point.x, 3.5f, 1e-5);

    auto withTriggers = Physics::raycast({0, 0, 0}, {1, 0, 0}, 100, TriggerQuery::Collide);
    ASSERT_TRUE(withTriggers);
    EXPECT_EQ(withTriggers->collider->gameObject()->name(), "Reach");

    // The reach of 3 ends before the face at 3.5, and the trigger lying within reach does not
    // count.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {1, 0, 0}, 3));
    // A zero direction points nowhere, so it has to give no hit rather than a meaningless one.
    EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}, 100));
    // Near and Far are counted; the trigger and the inactive box are left out here too.
    EXPECT_EQ(Physics::raycastAll({0, 0, 0}, {1, 0, 0}, 100).size(), 2u);
}

// The query spheres only just reach their targets. The first spans x from 0.9 to 2.1, while A ends
// at 1 and B begins at 2. The other two reach up to y = 4.1, just into the trigger C, which begins
// at 4.
TEST_F(PhysicsTest, OverlapSphereListsWhatItTouches) {
    GameObject* a = GameObject::create("A");
    engine::addSphereCollider(a, 1);
    GameObject* b = GameObject::create("B");
    b->transform().setPosition({3, 0, 0});
    engine::addBoxCollider(b, {2, 2, 2});
    GameObject* c = GameObject::create("C");
    c->transform().setPosition({0, 5, 0});
    engine::addSphereCollider(c, 1, true);

    auto names = [](const std::vector<Collider*>& cs) {
        std::vector<std::string> out;
        for (Collider* x : cs) out.push_back(x->gameObject()->name());
        return out;
    };
    EXPECT_THAT(names(Physics::overlapSphere({1.5f, 0, 0}, 0.6f)), ::testing::ElementsAre("A", "B"));
    EXPECT_THAT(names(Physics::overlapSphere({0, 3.5f, 0}, 0.6f)), ::testing::IsEmpty());
    EXPECT_THAT(names(Physics::overlapSphere({0, 3.5f, 0}, 0.6f, TriggerQuery::Collide)),
                ::testing::ElementsAre("C"));
}

// Each query that finds one collider, looking along +x from the origin (the sphere overlaps from
// x = 1.5 to 8.5): the first collider it finds, nullptr when none.
struct Query {
    const char* what;
    // Returns the collider alone, so that single hits, lists of hits and overlaps can be compared
    // in the same way.
    std::function<const Collider*()> first;
};
// The lambdas capture by value because they are called after this function has returned and its
// locals are gone.
std::vector<Query> queriesAlongX() {
    const Vector3 origin{0, 0, 0}, along{1, 0, 0};
    return {
        {"raycast", [=] { auto h = Physics::raycast(origin, along, 100); return h ? h->collider : nullptr; }},
        {"raycastAll",
         [=] {
             auto hits = Physics::raycastAll(origin, along, 100);
             return hits.empty() ? nullptr : hits.front().collider;
         }},
        {"sphereCast",
         [=] { auto h = Physics::sphereCast(origin, 0.5f, along, 100); return h ? h->collider : nullptr; }},
        {"capsuleCast",
         [=] {
             // The first argument is the capsule's foot: starting at y = -1 with a height of 2, it
             // is centred on the x axis like the other queries.
             auto h = Physics::capsuleCast({0, -1, 0}, 0.4f, 2, along, 100);
             return h ? h->collider : nullptr;
         }},
        {"overlapSphere",
         [=] {
             // An overlap has no notion of nearest. Its first entry depends on the order in which
             // the colliders joined, so tests using this list must create the collider they expect
             // first before the others.
             auto touched = Physics::overlapSphere({5, 0, 0}, 3.5f);
             return touched.empty() ? nullptr : touched.front();
         }},
    };
}

// An object destroyed this frame (a felled tree, a killed animal, a picked-up item) is gone for every
// query at once, with the colliders of its children, though its components live to the frame's end.
TEST_F(PhysicsTest, QueriesPassOverObjectsDestroyedThisFrame) {
    auto wall = [](const char* name, float x, engine::Transform* parent = nullptr) {
        GameObject* g = GameObject::create(name, parent);
        g->transform().setPosition({x, 0, 0});
        return engine::addBoxCollider(g, {1, 4, 4});
    };
    const std::vector<Query> queries = queriesAlongX();
    for (const bool throughParent : {false, true}) {
        // Each query gets a fresh pair of walls, as the previous pair has been destroyed by then.
        for (const Query& q : queries) {
            SCOPED_TRACE(std::string(q.what) + (throughParent ? ", the parent destroyed" : ""));
            GameObject* tree = GameObject::create("Tree");
            Collider* near = wall("Near", 3, throughParent ? &tree->transform() : nullptr);
            Collider* far = wall("Far", 7);
            auto found = [&] {
                const Collider* c = q.first();
                return c == near ? "near wall" : c == far ? "far wall" : "something else";
            };
            step();
            ASSERT_STREQ(found(), "near wall");
            GameObject::destroy(throughParent ? tree : near->gameObject());
            // Asked before any step, while the destroyed wall's components still exist; the next
            // check asks again once the frame has disposed of them.
            EXPECT_STREQ(found(), "far wall");
            step();
            EXPECT_STREQ(found(), "far wall");
            GameObject::destroy(far->gameObject());
            // When the parent was the one destroyed, the tree has already gone and must not be
            // destroyed twice.
            if (!throughParent) GameObject::destroy(tree);
            // Destruction is deferred, so this frame clears the walls away before the next query
            // builds its own.
            step();
        }
    }
}

// A collider that moves with a mover or a body is found where the scene has just put it, before the
// next step, nearer or farther than the static ones, and never where it was.
TEST_F(PhysicsTest, QueriesFindMovingCollidersWhereTheyAreNow) {
    using Carrier = void (*)(GameObject&);
    // Three ways for a collider to count as moving: through its own mover, its own body, or a body
    // further up the hierarchy.
    const std::pair<const char*, Carrier> carriers[] = {
        {"a mover", [](GameObject& g) { g.addComponent<engine::Mover>(); }},
        {"a kinematic body", [](GameObject& g) { g.addComponent<engine::Rigidbody>()->isKinematic = true; }},
        {"a parent's body",
         [](GameObject& g) {
             GameObject* cart = GameObject::create("Cart");
             cart->addComponent<engine::Rigidbody>()->isKinematic = true;
             g.transform().setParent(&cart->transform());
         }},
    };
    for (const auto& [carrier, carry] : carriers) {
        for (const Query& q : queriesAlongX()) {
            SCOPED_TRACE(std::string(q.what) + " on " + carrier);
            // The walker joins first, so that the overlap lists it first (it lists in joining order).
            GameObject* walker = GameObject::create("Walker");
            carry(*walker);
            // At z = 30 the walker is out of reach of all the queries, which gives a stale
            // position something to be wrong about later.
            walker->transform().setPosition({0, 0, 30});
            const Collider* moving = engine::addBoxCollider(walker, {1, 4, 4});
            GameObject* wall = GameObject::create("Wall");
            wall->transform().setPosition({7, 0, 0});
            const Collider* still = engine::addBoxCollider(wall, {1, 4, 4});
            auto found = [&] {
                const Collider* c = q.first();
                return c == moving ? "the walker" : c == still ? "the wall" : "something else";
            };
            step(2);
            ASSERT_STREQ(found(), "the wall");
            // The walker's near face is now at 2.5, in front of the wall's at 6.5, and no step has
            // run since the move.
            walker->transform().setPosition({3, 0, 0});
            EXPECT_STREQ(found(), "the walker");
            step();
            EXPECT_STREQ(found(), "the walker");
            // At 12 its near face is at 11.5: behind the wall for the rays and casts, and outside
            // the overlap sphere, which ends at 8.5.
            walker->transform().setPosition({12, 0, 0});
            EXPECT_STREQ(found(), "the wall");
            // Destroying from the root takes the cart along in the case where the walker hangs
            // from one.
            GameObject::destroyImmediate(walker->transform().root()->gameObject());
            GameObject::destroyImmediate(wall);
        }
    }
}

}  // namespace
}  // namespace physicstest
