#include "platform/physics/PhysicsWorld.h"

#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/HeightField.h"
#include "platform/core/Time.h"
#include "platform/physics/BulletMemory.h"
#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Mover.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shapes.h"

namespace engine {

namespace {

// Collision groups. Colliders are query objects: the physics step never resolves their contacts,
// it only pairs triggers with what may enter them. Bodies, the terrain and the static solid
// colliders make up the simulated world.
enum Group : int {
    kStaticSolid = 1 << 6,
    kStaticTrigger = 1 << 7,
    kMovingSolid = 1 << 8,
    kMovingTrigger = 1 << 9,
    kDynamicBody = 1 << 10,
    kKinematicBody = 1 << 11,
    kTerrain = 1 << 12,
};
constexpr int kQueryGroups = kStaticSolid | kStaticTrigger | kMovingSolid | kMovingTrigger;
constexpr int kSolidGroups = kStaticSolid | kMovingSolid;

// Bullet pairs two objects only when each one's group is in the other's mask, so a link between
// groups must be written in both their cases. Static colliders are not paired with each other, and
// moving solids meet only triggers here, since their contacts are made by the separate body.
int maskOf(int group) {
    switch (group) {
        case kStaticSolid:
            return kMovingTrigger | kDynamicBody;
        case kStaticTrigger:
            return kMovingSolid | kMovingTrigger;
        case kMovingSolid:
            return kStaticTrigger | kMovingTrigger;
        case kMovingTrigger:
            return kQueryGroups;
        case kDynamicBody:
            // A body meets the static solid colliders, other bodies and the terrain, but no
            // trigger: triggers are compared with the body's own colliders instead.
            return kStaticSolid | kDynamicBody | kKinematicBody | kTerrain;
        case kKinematicBody:
            return kDynamicBody;
        case kTerrain:
            return kDynamicBody;
        default:
            return 0;
    }
}

// A body slower than this, for this long, falls asleep.
constexpr float kSleepSpeed = 0.15f;
constexpr float kSleepTurn = 0.2f;
constexpr float kSleepAfter = 1.0f;
// The share of a hinge point's drift that a physics step puts right.
constexpr float kHingeHold = 0.8f;

// Marks the collision objects that stand for colliders.
constexpr int kColliderTag = 0x51;

btVector3 bt(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion bt(Quaternion q) {
    return {q.x, q.y, q.z, q.w};
}
Quaternion fromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
Vector3 absOf(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
float largest(Vector3 v) {
    return std::max({v.x, v.y, v.z});
}
float axisOf(Vector3 v, int k) {
    return k == 0 ? v.x : (k == 1 ? v.y : v.z);
}

bool isDying(const GameObject* object) {
    for (const GameObject* g = object; g; g = g->parentObject())
        if (g->isDestroying()) return true;
    return false;
}

// The object whose body moves this collider: the nearest one (itself or above) with a rigid body or
// a mover; nullptr for a static collider.
const GameObject* movingBodyOf(const Collider& c) {
    for (const GameObject* g = c.gameObject(); g; g = g->parentObject())
        if (g->getComponent<Rigidbody>() || g->getComponent<Mover>()) return g;
    return nullptr;
}

// Calls onTriggerEnter / onTriggerExit with `other` on the enabled components of `self`'s object
// and of its rigid body's object. The targets are gathered first, into `scratch` past its current
// end (so that a call made from one of them can report too), and taken off again after.
void report(Collider& self, Collider& other, bool enter, std::vector<Ref<Component>>& scratch) {
    // Targets from outer calls lie below this index, so a report made from inside a callback works
    // past them and cuts back to its own start.
    const size_t first = scratch.size();
    auto collect = [&](GameObject* g) {
        g->forEachComponent<Component>([&](Component* c) { scratch.emplace_back(c); });
    };
    collect(self.gameObject());
    Rigidbody* body = self.attachedRigidbody();
    // When the body sits on the collider's own object its components are already gathered;
    // collecting again would call each of them twice.
    if (body && body->gameObject() != self.gameObject()) collect(body->gameObject());
    Ref<Collider> otherRef(&other);
    // Goes by index because a nested report may grow the vector and move its storage, which would
    // break iterators.
    for (size_t i = first; i < scratch.size(); ++i) {
        Component* c = scratch[i].get();
        // Tested again before each call: an earlier callback may have destroyed or disabled this
        // component, or destroyed the other collider.
        if (!c || !c->enabled() || !otherRef) continue;
        if (enter)
            c->onTriggerEnter(*otherRef);
        else
            c->onTriggerExit(*otherRef);
    }
    scratch.resize(first);
}

// A collision shape with the data it points into.
struct OwnedShape {
    // The Bullet shape may read the arrays below in place. Moving the struct hands over the
    // vectors' storage and keeps those addresses, but the arrays must not be resized once the
    // shape is made.
    std::unique_ptr<btCollisionShape> shape;
    std::vector<btVector3> points;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
};

// False for a hull or mesh collider without points; makeShape then takes its box case, and sync
// treats the collider as exact.
bool usesMeshData(const Collider& c) {
    return (c.shape == ColliderShape::ConvexHull || c.shape == ColliderShape::Mesh) && c.mesh &&
           !c.mesh->vertices.empty();
}

// The collider's shape under `scale`, as a convex hull wherever a mesh must move (`convexOnly`).
// `offset` is where the shape sits in the object's frame.
OwnedShape makeShape(const Collider& c, Vector3 scale, bool convexOnly, Vector3& offset) {
    OwnedShape out;
    // Signs are dropped so that a mirrored object does not give negative radii or extents.
    scale = absOf(scale);
    if (usesMeshData(c)) {
        // Mesh points already carry their place in the object's space, so center is not applied to
        // them.
        offset = {};
        // Fewer than three indexes make no triangle, so such a mesh also becomes a hull of its
        // points.
        const bool hull =
            convexOnly || c.convex || c.shape == ColliderShape::ConvexHull || c.mesh->indices.size() < 3;
        for (Vector3 v : c.mesh->vertices) out.points.push_back(bt(v.scaled(scale)));
        if (hull) {
            auto shape = std::make_unique<btConvexHullShape>(
                &out.points[0].x(), static_cast<int>(out.points.size()), sizeof(btVector3));
            shape->setMargin(0.01f);
            out.shape = std::move(shape);
        } else {
            out.indices = c.mesh->indices;
            // Drops a trailing incomplete triangle: 8 indexes become 8 / 3 * 3 = 6, two whole
            // triangles.
            out.indices.resize(out.indices.size() / 3 * 3);
            // This array keeps pointers into out.points and out.indices rather than copies, so
            // both must be final by now and live as long as the shape.
            out.triangles = std::make_unique<btTriangleIndexVertexArray>(
                static_cast<int>(out.indices.size() / 3), out.indices.data(),
                3 * static_cast<int>(sizeof(int)), static_cast<int>(out.points.size()),
                reinterpret_cast<btScalar*>(out.points.data()), static_cast<int>(sizeof(btVector3)));
            out.shape = std::make_unique<btBvhTriangleMeshShape>(out.triangles.get(), true);
        }
        return out;
    }
    offset = c.center.scaled(scale);
    switch (c.shape) {
        case ColliderShape::Sphere:
            // A sphere cannot be squashed, so the largest axis counts: radius 0.5 under scale (1,
            // 2, 3) gives 1.5. The lower bound keeps a zero radius from making an empty shape.
            out.shape = std::make_unique<btSphereShape>(std::max(1e-4f, c.radius * largest(scale)));
            break;
        case ColliderShape::Capsule: {
            const int k = std::clamp(c.direction, 0, 2);
            float across = 0;
            for (int i = 0; i < 3; ++i)
                if (i != k) across = std::max(across, axisOf(scale, i));
            // The thickness follows the larger scale of the two cross axes. The length follows the
            // scale along the capsule, less the two round ends, because Bullet wants the distance
            // between the end centres. Radius 0.5, height 2, direction 1 and scale (1, 3, 2) give
            // r = 1 and core = 6 - 2 = 4. A height shorter than the two ends gives core 0, a
            // sphere.
            const float r = std::max(1e-4f, c.radius * across);
            const float core = std::max(0.0f, c.height * axisOf(scale, k) - 2 * r);
            if (k == 0)
                out.shape = std::make_unique<btCapsuleShapeX>(r, core);
            else if (k == 2)
                out.shape = std::make_unique<btCapsuleShapeZ>(r, core);
            else
                out.shape = std::make_unique<btCapsuleShape>(r, core);
            break;
        }
        default: {
            Vector3 half = c.size.scaled(scale) * 0.5f;
            // Bullet takes half extents, and a flat side of size 0 keeps one of 0.001. Hull and
            // mesh colliders without points also arrive here.
            half = {std::max(half.x, 1e-3f), std::max(half.y, 1e-3f), std::max(half.z, 1e-3f)};
            out.shape = std::make_unique<btBoxShape>(bt(half));
            break;
        }
    }
    return out;
}

// A collision dispatcher that never builds contacts for colliders: triggers are tested on their own
// after the step, and the simulated world has its own objects.
class WorldDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Both must belong to the simulation: a body against a static solid collider goes on to
        // Bullet's own test, while a static solid against a moving trigger, though paired in the
        // broadphase, stops here.
        if (!simulated(a) || !simulated(b)) return false;
        return btCollisionDispatcher::needsCollision(a, b);
    }

private:
    // Static solid colliders are the only colliders the simulation collides with.
    static bool simulated(const btCollisionObject* o) {
        return o->getUserIndex() != kColliderTag ||
               o->getBroadphaseHandle()->m_collisionFilterGroup == kStaticSolid;
    }
};

// The fields of a collider that its collision shape is made from.
struct ShapeKey {
    ColliderShape shape = ColliderShape::Box;
    Vector3 center{}, size{}, scale{};
    float radius = 0, height = 0;
    int direction = 0;
    bool convex = false;
    const ColliderMesh* mesh = nullptr;
    bool operator==(const ShapeKey&) const = default;
};

ShapeKey keyOf(const Collider& c, Vector3 scale) {
    return {c.shape, c.center, c.size, scale, c.radius, c.height, c.direction, c.convex, c.mesh.get()};
}

}  // namespace

struct ColliderEntry {
    Ref<Collider> ref;
    const Transform* transform = nullptr;  // the collider's, while the entry lives
    uint64_t id = 0;
    uint64_t order = 0;
    OwnedShape shape;
    Vector3 offset{};
    ShapeKey key;
    btCollisionObject object;
    bool enabled = false;
    bool inWorld = false;
    bool inMoving = false;  // in the world of the moving solids, not the simulated one
    bool hasShape = false;
    uint64_t version = 0;
    int group = 0;
    bool trigger = false;
    const GameObject* mover = nullptr;  // the moving body's object, nullptr when static
    const GameObject* rigid = nullptr;  // the rigid body's object, nullptr when none
    bool exact = false;                 // a box, sphere or capsule, tested with the exact shape tests
    WorldShape world;                   // where it stands, for those tests (see worldOf)
    bool worldStale = true;             // moved since `world` was worked out
};

struct BodyEntry {
    Ref<Rigidbody> ref;
    uint64_t id = 0;
    const GameObject* object = nullptr;  // the body's object
    std::unique_ptr<btCompoundShape> compound;
    std::vector<OwnedShape> parts;
    // What the shape was built from: each part's collider, its shape and its place in the body.
    struct Built {
        const ColliderEntry* entry;
        ShapeKey key;
        btTransform local;
    };
    std::vector<Built> built;
    std::unique_ptr<btSphereShape> bareBodyShape;  // stands in for a body with no colliders of its own
    std::unique_ptr<btRigidBody> body;
    bool inWorld = false;
    bool dirty = true;  // its colliders changed: its shape is looked at again at the next step
    bool kinematic = true;
    bool empty = true;
    float mass = 0;
    uint64_t version = 0;
    Vector3 com{};    // the centre of mass in the object's frame
    float still = 0;  // how long the body has barely moved, seconds
};

// A hinge and its Bullet constraint, which is null until both ends are in the world and after the
// hinge is disabled. The last two references name the bodies the constraint was made for, so that
// a change of connectedBody is noticed.
struct JointEntry {
    Ref<HingeJoint> ref;
    uint64_t id = 0;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    Ref<Rigidbody> a, b;
};

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    WorldDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Solid colliders that move with a body meet only triggers, which look for them themselves:
    // they stand in a world of their own that is never stepped and never pairs, so that the step's
    // pair search and its passes over every object leave them out. Queries look in both worlds.
    btNullPairCache noPairs;
    btDbvtBroadphase movingBroadphase{&noPairs};
    btCollisionWorld moving{&dispatcher, &movingBroadphase, &configuration};
    std::vector<ColliderEntry*> triggers;  // the triggers in the world

    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    std::unordered_map<uint64_t, ColliderEntry*> colliderById;
    std::vector<std::unique_ptr<BodyEntry>> bodies;
    std::unordered_map<uint64_t, BodyEntry*> bodyById;
    std::vector<std::unique_ptr<JointEntry>> joints;
    uint64_t nextOrder = 1;
    bool reclassify = true;
    bool bodiesDirty = true;  // a body has changed or waits to be placed again
    uint64_t hierarchySeen = 0;
    uint64_t syncedAt = 0;
    bool addedSinceSync = true;
    bool pairsStale = true;  // a collider moved since the broadphase last paired
    uint64_t prunedAt = 0;   // Object::destroyedCount() at the last prune
    uint64_t groundSeen = 0;
    float carried = 0;

    // Kept alive here because the terrain shape reads the heights straight from this field. The
    // three are destroyed in reverse: object, shape, heights.
    std::shared_ptr<const HeightField> terrainField;
    std::unique_ptr<btHeightfieldTerrainShape> terrainShape;
    std::unique_ptr<btCollisionObject> terrainObject;

    struct Contact {
        uint64_t a, b;
        Ref<Collider> ra, rb;
        bool operator<(const Contact& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool sameKey(const Contact& o) const { return a == o.a && b == o.b; }
    };
    std::vector<Contact> contacts, now, ended, began;
    std::vector<Ref<Component>> reportTargets;  // kept to spare a list per trigger event
    // Kept to spare lists per shape rebuild.
    struct Part {
        ColliderEntry* entry;
        BodyEntry* body;
    };
    std::vector<Part> parts;
    std::vector<BodyEntry*> changedBodies;

    Impl() {
        // Moved proxies are paired in one pass per step rather than one tree walk each.
        broadphase.m_deferedcollide = true;
        movingBroadphase.m_deferedcollide = true;
        // Their bounds reach ahead of where they walk, so that most steps leave the tree as it is.
        movingBroadphase.setVelocityPrediction(0.5f);
        world.setGravity(bt(Physics::gravity()));
        world.setForceUpdateAllAabbs(false);
        world.getSolverInfo().m_splitImpulse = 1;
        contacts.reserve(64);
        now.reserve(64);
        parts.reserve(64);
        changedBodies.reserve(16);
        ended.reserve(16);
        began.reserve(16);
    }

    ~Impl() {
        for (auto& j : joints)
            if (j->constraint) world.removeConstraint(j->constraint.get());
        for (auto& b : bodies)
            if (b->inWorld) world.removeRigidBody(b->body.get());
        for (auto& c : colliders) leave(*c);
        if (terrainObject) world.removeCollisionObject(terrainObject.get());
    }

    // The exact shape of a box, sphere or capsule collider where it stands, worked out when first
    // asked for after it moved (every user syncs the colliders first): most colliders that move are
    // never tested exactly.
    static const WorldShape& worldOf(ColliderEntry& e) {
        if (e.worldStale) {
            if (Collider* c = e.ref.get()) e.world = worldShapeOf(*c);
            e.worldStale = false;
        }
        return e.world;
    }

    static ColliderEntry* entryOf(const btCollisionObject* o) {
        // The tag is checked first because bodies, terrain and a query's probe have user pointers
        // that are not entries; for them the result is null.
        return o->getUserIndex() == kColliderTag ? static_cast<ColliderEntry*>(o->getUserPointer()) : nullptr;
    }

    void leave(ColliderEntry& e) {
        if (!e.inWorld) return;
        worldHolding(e).removeCollisionObject(&e.object);
        std::erase(triggers, &e);
        e.inWorld = false;
    }

    btCollisionWorld& worldHolding(const ColliderEntry& e) {
        return e.inMoving ? moving : static_cast<btCollisionWorld&>(world);
    }

    void enter(ColliderEntry& e) {
        if (e.inWorld || !e.hasShape || !e.enabled) return;
        e.object.setUserIndex(kColliderTag);
        e.object.setUserPointer(&e);
        e.object.setCollisionFlags(e.group == kStaticSolid ? btCollisionObject::CF_STATIC_OBJECT
                                                           : btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                                                 btCollisionObject::CF_STATIC_OBJECT);
        // The simulation never refreshes a collider's bounds: the sync does, when it moved.
        e.object.forceActivationState(ISLAND_SLEEPING);
        e.inMoving = e.group == kMovingSolid;
        worldHolding(e).addCollisionObject(&e.object, e.group, maskOf(e.group));
        if (e.trigger) triggers.push_back(&e);
        e.inWorld = true;
        pairsStale = pairsStale || !e.inMoving;
    }

    // The body of `object` looks at its shape again at the next step (nothing when it has none).
    void markBody(const GameObject* object) {
        if (!object) return;
        for (auto& b : bodies)
            if (b->object == object) b->dirty = true;
        bodiesDirty = true;
    }

    void dropCollider(uint64_t id) {
        auto it = colliderById.find(id);
        if (it == colliderById.end()) return;
        leave(*it->second);
        markBody(it->second->rigid);
        colliderById.erase(it);
        std::erase_if(colliders, [id](const auto& e) { return e->id == id; });
    }

    // Works out which colliders move with a body and puts them in their collision groups.
    void classify() {
        reclassify = false;
        for (auto& e : colliders) {
            Collider* c = e->ref.get();
            if (!c) continue;
            e->mover = movingBodyOf(*c);
            Rigidbody* rb = c->attachedRigidbody();
            const GameObject* rigid = rb ? rb->gameObject() : nullptr;
            if (rigid != e->rigid) {
                markBody(e->rigid);
                markBody(rigid);
                e->rigid = rigid;
            }
            e->group = -1;  // regroup below, even where nothing changed
            regroup(*e, *c);
        }
    }

    // Moves each collider whose object moved (and new ones) to where the scene has put it.
    void syncColliders() {
        // Leaves at once when no transform changed and no collider joined, so repeated queries in
        // a still scene cost almost nothing.
        if (Transform::changeCount() == syncedAt && !addedSinceSync) return;
        for (auto& ep : colliders)
            if (ep->transform->worldVersion() != ep->version || !ep->hasShape) sync(*ep);
        syncedAt = Transform::changeCount();
        addedSinceSync = false;
    }

    void sync(ColliderEntry& e) {
        Collider* c = e.ref.get();
        if (!c) return;
        const Transform& t = c->transform();
        if (t.worldVersion() == e.version && e.hasShape) return;
        e.version = t.worldVersion();
        if (c->isTrigger != e.trigger) regroup(e, *c);
        const ShapeKey key = keyOf(*c, t.lossyScale());
        if (!e.hasShape || !(key == e.key)) {
            leave(e);
            e.shape = makeShape(*c, key.scale, false, e.offset);
            e.object.setCollisionShape(e.shape.shape.get());
            e.key = key;
            e.hasShape = true;
            e.exact = !usesMeshData(*c);
            markBody(e.rigid);
        }
        enter(e);
        const Quaternion rotation = t.rotation();
        e.object.setWorldTransform(btTransform(bt(rotation), bt(t.position() + rotation * e.offset)));
        e.worldStale = true;
        if (!e.inWorld) return;
        worldHolding(e).updateSingleAabb(&e.object);
        pairsStale = pairsStale || !e.inMoving;
    }

    // Puts the collider in the collision group of what it is now: trigger or solid, moving or static.
    void regroup(ColliderEntry& e, const Collider& c) {
        if (e.trigger != c.isTrigger) markBody(e.rigid);
        e.trigger = c.isTrigger;
        const int group =
            e.trigger ? (e.mover ? kMovingTrigger : kStaticTrigger) : (e.mover ? kMovingSolid : kStaticSolid);
        if (group == e.group) return;
        const bool wasIn = e.inWorld;
        leave(e);
        e.group = group;
        if (wasIn) enter(e);
    }

    void rebuildTerrain() {
        const auto& field = Physics::terrain();
        // A terrain is told apart by its pointer; the held reference keeps the old address from
        // being reused, so a new field cannot pass for it.
        if (field == terrainField) return;
        if (terrainObject) world.removeCollisionObject(terrainObject.get());
        terrainObject.reset();
        terrainShape.reset();
        terrainField = field;
        if (!field || !field->isValid()) return;
        const auto [low, high] = std::minmax_element(field->heights.begin(), field->heights.end());
        // Flat ground would have no height range, so the top is set at least 0.01 above the
        // bottom.
        const float lo = *low, hi = std::max(*high, lo + 0.01f);
        // Split along each cell's (0, 0)-(1, 1) diagonal, as HeightField::sampleHeight and the
        // renderer do.
        terrainShape = std::make_unique<btHeightfieldTerrainShape>(
            field->columns, field->rows, field->heights.data(), 1.0f, lo, hi, 1, PHY_FLOAT, true);
        terrainShape->setLocalScaling(btVector3(field->cellSize, 1, field->cellSize));
        terrainObject = std::make_unique<btCollisionObject>();
        terrainObject->setCollisionShape(terrainShape.get());
        // Bullet centres a height field on the middle of its bounds, so the object is moved by
        // half the size: with origin 0, width 8 and heights from 1 to 3 it stands at x = 4, y = 2.
        terrainObject->setWorldTransform(
            btTransform(btQuaternion::getIdentity(),
                        btVector3(field->origin.x + field->width() / 2, field->origin.y + (lo + hi) / 2,
                                  field->origin.z + field->depth() / 2)));
        terrainObject->setFriction(0.9f);
        terrainObject->forceActivationState(ISLAND_SLEEPING);  // it never moves
        world.addCollisionObject(terrainObject.get(), kTerrain, maskOf(kTerrain));
    }

    // Scale is left out, because a Bullet frame is rigid; it goes into the shapes instead.
    btTransform objectFrame(const Transform& t) { return btTransform(bt(t.rotation()), bt(t.position())); }

    // Builds the shape of every body whose colliders changed (one that is switched off waits until
    // it is on again), and puts back in the world the bodies switched on again. A body whose
    // colliders came back as they were keeps its shape.
    void rebuildBodies() {
        if (!bodiesDirty) return;
        bodiesDirty = false;
        changedBodies.clear();
        for (auto& b : bodies) {
            Rigidbody* rb = b->ref.get();
            if (!rb || !rb->isActiveAndEnabled()) continue;
            if (b->dirty)
                changedBodies.push_back(b.get());
            else if (b->body && !b->inWorld)
                replace(*b, *rb);
        }
        if (changedBodies.empty()) return;
        parts.clear();
        for (auto& e : colliders) {
            Collider* c = e->ref.get();
            if (!c || !e->inWorld || e->trigger || !e->rigid) continue;
            for (BodyEntry* b : changedBodies)
                if (b->object == e->rigid) {
                    parts.push_back({e.get(), b});
                    break;
                }
        }
        for (BodyEntry* b : changedBodies) {
            b->dirty = false;
            Rigidbody* rb = b->ref.get();
            const btTransform frame = objectFrame(rb->transform());
            const btTransform toLocal = frame.inverse();
            if (b->body && builtFromTheSame(*b, toLocal)) {
                if (!b->inWorld) replace(*b, *rb);
                continue;
            }
            b->parts.clear();
            b->built.clear();
            dropJointsOf(*b);  // the joints hold the old body; they are made again for the new one
            if (b->inWorld) world.removeRigidBody(b->body.get());
            b->inWorld = false;
            auto compound = std::make_unique<btCompoundShape>();
            btVector3 lo(1e30f, 1e30f, 1e30f), hi(-1e30f, -1e30f, -1e30f);
            std::vector<std::pair<btTransform, btCollisionShape*>> children;
            for (const Part& p : parts) {
                if (p.body != b) continue;
                Collider* c = p.entry->ref.get();
                Vector3 offset;
                OwnedShape shape = makeShape(*c, c->transform().lossyScale(), true, offset);
                const Transform& ct = c->transform();
                btTransform placed(bt(ct.rotation()), bt(ct.position() + ct.rotation() * offset));
                btTransform local = toLocal * placed;
                btVector3 mn, mx;
                shape.shape->getAabb(local, mn, mx);
                lo.setMin(mn);
                hi.setMax(mx);
                children.emplace_back(local, shape.shape.get());
                b->parts.push_back(std::move(shape));
                b->built.push_back({p.entry, p.entry->key, colliderFrame(*p.entry, toLocal)});
            }
            b->empty = children.empty();
            const btVector3 com = b->empty ? btVector3(0, 0, 0) : (lo + hi) * 0.5f;
            b->com = fromBt(com);
            for (auto& [local, shape] : children) {
                btTransform shifted = local;
                shifted.setOrigin(local.getOrigin() - com);
                compound->addChildShape(shifted, shape);
            }
            b->compound = std::move(compound);
            if (!b->bareBodyShape) b->bareBodyShape = std::make_unique<btSphereShape>(0.05f);
            btCollisionShape* shape = b->empty ? static_cast<btCollisionShape*>(b->bareBodyShape.get())
                                               : static_cast<btCollisionShape*>(b->compound.get());
            const float mass = rb->mass > 0 ? rb->mass : 1.0f;
            btVector3 inertia(0, 0, 0);
            if (b->empty)
                btSphereShape(0.5f).calculateLocalInertia(mass, inertia);
            else
                shape->calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
            info.m_startWorldTransform = frame * btTransform(btQuaternion::getIdentity(), com);
            info.m_friction = 0.8f;
            info.m_rollingFriction = 0.02f;
            b->body = std::make_unique<btRigidBody>(info);
            b->body->setUserIndex(0);
            b->mass = mass;
            b->version = 0;
            place(*b, *rb);
        }
    }

    // Where a collider stands in the frame that `toLocal` takes the world into.
    static btTransform colliderFrame(const ColliderEntry& e, const btTransform& toLocal) {
        const Transform& t = *e.transform;
        return toLocal * btTransform(bt(t.rotation()), bt(t.position()));
    }

    // Whether the body's colliders are those its shape was built from, with the same shapes in the
    // same places.
    bool builtFromTheSame(const BodyEntry& b, const btTransform& toLocal) const {
        size_t k = 0;
        for (const Part& p : parts) {
            if (p.body != &b) continue;
            if (k == b.built.size()) return false;
            const BodyEntry::Built& was = b.built[k++];
            if (was.entry != p.entry || !(was.key == p.entry->key)) return false;
            const btTransform now = colliderFrame(*p.entry, toLocal);
            if (!(now.getOrigin() - was.local.getOrigin()).fuzzyZero() ||
                std::abs(now.getRotation().dot(was.local.getRotation())) < 1 - 1e-6f)
                return false;
        }
        return k == b.built.size();
    }

    // Puts a body that was switched off back in the world as it was built, where the scene has it.
    void replace(BodyEntry& b, Rigidbody& rb) {
        b.version = 0;
        b.body->setLinearVelocity(btVector3(0, 0, 0));
        b.body->setAngularVelocity(btVector3(0, 0, 0));
        b.still = 0;
        place(b, rb);
    }

    // Puts the body in the world with the flags and group its component asks for.
    void place(BodyEntry& b, Rigidbody& rb) {
        if (b.inWorld) world.removeRigidBody(b.body.get());
        b.inWorld = false;
        if (!rb.isActiveAndEnabled()) return;
        b.kinematic = rb.isKinematic;
        btRigidBody& body = *b.body;
        if (b.kinematic) {
            // Bullet moves kinematic bodies by their transform alone and wants mass 0. Setting
            // that also marks the body static, so the static flag is cleared again below.
            body.setMassProps(0, btVector3(0, 0, 0));
            body.setCollisionFlags((body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                                   ~btCollisionObject::CF_STATIC_OBJECT);
        } else {
            btVector3 inertia(0, 0, 0);
            body.getCollisionShape()->calculateLocalInertia(b.mass, inertia);
            body.setMassProps(b.mass, inertia);
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        }
        body.updateInertiaTensor();
        const int group = b.kinematic ? kKinematicBody : kDynamicBody;
        // Flags and mass are set before this call, which sorts the body by them. A body without
        // colliders gets mask 0: it falls and can be hinged but touches nothing.
        world.addRigidBody(&body, group, b.empty ? 0 : maskOf(group));
        body.forceActivationState(ACTIVE_TAG);
        b.inWorld = true;
    }

    void syncJoints() {
        for (auto& j : joints) {
            HingeJoint* joint = j->ref.get();
            if (!joint) continue;
            Rigidbody* own = joint->body();
            Rigidbody* other = joint->connectedBody.get();
            if (j->constraint && (j->a.get() != own || j->b.get() != other)) {
                world.removeConstraint(j->constraint.get());
                j->constraint.reset();
            }
            // Nothing to do, or not possible yet: a missing body or one out of the world is tried
            // again at the next step.
            if (j->constraint || !own || !joint->isActiveAndEnabled()) continue;
            auto ia = bodyById.find(own->instanceId());
            if (ia == bodyById.end() || !ia->second->inWorld) continue;
            BodyEntry* eb = nullptr;
            if (other) {
                auto ib = bodyById.find(other->instanceId());
                if (ib == bodyById.end() || !ib->second->inWorld) continue;
                eb = ib->second;
            }
            BodyEntry& ea = *ia->second;
            const Transform& t = own->transform();
            Vector3 axis = joint->axis.normalized();
            if (axis == Vector3{}) axis = Vector3::right();
            // A frame whose x axis is the hinge axis, in the joint object's space.
            btVector3 x = bt(axis), y, z;
            // Fills y and z with unit vectors at right angles to x and to each other. The matrix
            // takes its numbers row by row, so listing the x parts first makes the three vectors
            // its columns.
            btPlaneSpace1(x, y, z);
            btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
            btTransform inObject(basis, bt(joint->anchor));
            // Bullet measures constraint frames from the centre of mass: an anchor at y = 1 on an
            // object whose centre lies at y = 0.5 is at 0.5 here.
            btTransform frameA = btTransform(btQuaternion::getIdentity(), -bt(ea.com)) * inObject;
            btTransform anchorWorld = objectFrame(t) * inObject;
            // Bullet's shared fixed body stands at the world's origin, so without a connected body
            // frameB is simply in world space.
            btRigidBody& bodyB = eb ? *eb->body : btTypedConstraint::getFixedBody();
            // Both ends as the scene has them now: the next step places the bodies there.
            const btTransform placedB =
                eb ? objectFrame(other->transform()) * btTransform(btQuaternion::getIdentity(), bt(eb->com))
                   : btTransform::getIdentity();
            // Both frames describe the same place and directions now, so the angle starts from 0
            // in the present pose.
            btTransform frameB = eb ? placedB.inverse() * anchorWorld : anchorWorld;
            if (!joint->autoConfigureConnectedAnchor)
                frameB.setOrigin(bt(joint->connectedAnchor) - (eb ? bt(eb->com) : btVector3(0, 0, 0)));
            auto c = std::make_unique<btGeneric6DofSpring2Constraint>(*ea.body, bodyB, frameA, frameB);
            // The hinge's point holds firm: most of a drift is put right in the next step, so a body
            // hanging from one that moves follows closely.
            for (int i = 0; i < 3; ++i) {
                c->setLimit(i, 0, 0);
                c->setParam(BT_CONSTRAINT_STOP_ERP, kHingeHold, i);
            }
            // A lower limit above the upper one is Bullet's way to say no limit. Index 3 is the
            // turn about x, the hinge axis; 4 and 5 are the other two turns, locked by equal
            // limits like the three shifts above.
            c->setLimit(3, 1, -1);  // free about the hinge axis
            c->setLimit(4, 0, 0);
            c->setLimit(5, 0, 0);
            if (joint->useSpring) {
                c->enableSpring(3, true);
                // Values are copied into the constraint, so a later change to the component's
                // spring shows only when the constraint is next made. The target is turned from
                // degrees into radians: 90 becomes about 1.571.
                c->setStiffness(3, joint->spring.spring);
                c->setDamping(3, joint->spring.damper);
                c->setEquilibriumPoint(3, joint->spring.targetPosition * SIMD_RADS_PER_DEG);
            }
            world.addConstraint(c.get(), !joint->enableCollision);
            j->constraint = std::move(c);
            j->a = own;
            j->b = other;
        }
    }

    // Whether the scene moved `rb` since the simulation last placed it.
    bool movedByScene(const Rigidbody* rb) const {
        if (!rb) return false;
        const auto it = bodyById.find(rb->instanceId());
        return it != bodyById.end() && it->second->inWorld &&
               rb->transform().worldVersion() != it->second->version;
    }

    // Wakes both ends of every joint whose other end the scene moved: a body asleep on a hinge
    // follows the body it hangs from.
    void wakeJointsOfMovedBodies() {
        for (auto& j : joints) {
            if (!j->constraint || !(movedByScene(j->a.get()) || movedByScene(j->b.get()))) continue;
            j->constraint->getRigidBodyA().activate(true);
            j->constraint->getRigidBodyB().activate(true);
        }
    }

    // Hands the scene's placement, velocity and forces of each body to the simulation. Returns
    // whether any body in the world is awake: when none is, a step would change nothing.
    bool pushBodies(bool firstStep) {
        const btVector3 g = bt(Physics::gravity());
        wakeJointsOfMovedBodies();
        bool awake = false;
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            Rigidbody* rb = b.ref.get();
            if (!rb || !b.body) continue;
            if (rb->isKinematic != b.kinematic && b.inWorld) place(b, *rb);
            if (!b.inWorld) continue;
            btRigidBody& body = *b.body;
            const Transform& t = rb->transform();
            const bool moved = t.worldVersion() != b.version;
            if (b.kinematic) {
                // A kinematic body is refreshed only in the steps after the scene moved it.
                if (moved)
                    body.forceActivationState(ACTIVE_TAG), awake = true;
                else if (body.getActivationState() != ISLAND_SLEEPING)
                    body.forceActivationState(ISLAND_SLEEPING);
            } else if (body.getActivationState() == ISLAND_SLEEPING) {
                // A body at rest sleeps until the scene moves or pushes it, or the ground changes.
                const bool pushed = !(rb->velocity == Vector3{}) || !(rb->pendingForce_ == Vector3{});
                if (!moved && !pushed && groundSeen == groundFunctionVersion()) continue;
                body.activate(true);
            }
            if (moved) {
                body.setWorldTransform(objectFrame(t) * btTransform(btQuaternion::getIdentity(), bt(b.com)));
                body.setInterpolationWorldTransform(body.getWorldTransform());
                b.version = t.worldVersion();
            }
            if (b.kinematic) continue;
            awake = true;
            body.setGravity(rb->useGravity ? g : btVector3(0, 0, 0));
            body.setLinearVelocity(bt(rb->velocity));
            body.setAngularVelocity(rb->freezeRotation ? btVector3(0, 0, 0) : bt(rb->angularVelocity));
            body.setAngularFactor(rb->freezeRotation ? 0.0f : 1.0f);
            body.setDamping(1 - std::exp(-std::max(0.0f, rb->drag)),
                            1 - std::exp(-std::max(0.0f, rb->angularDrag)));
            body.clearForces();
            if (auto water = Physics::waterLevel(); water && rb->floats) {
                // Held up in proportion to how deep the centre lies, and slowed by the water.
                const float depth = *water - body.getWorldTransform().getOrigin().y();
                if (depth > 0) {
                    const float lift = std::min(depth / 1.0f, 1.0f) * 3.0f;
                    body.applyCentralForce(-g * (b.mass * lift));
                    body.setDamping(0.85f, 0.9f);
                }
            }
            if (firstStep) {
                body.applyCentralForce(bt(rb->pendingForce_));
                rb->pendingForce_ = {};
            }
        }
        return awake;
    }

    // Moves the objects of the moving bodies to where the simulation took them.
    void pullBodies() {
        for (auto& bp : bodies) {
            BodyEntry& b = *bp;
            Rigidbody* rb = b.ref.get();
            if (!rb || !b.inWorld || b.kinematic) continue;
            btRigidBody& body = *b.body;
            // Zeroed velocities matter in the next pushBodies, where anything else would count as
            // a push and wake the body.
            if (body.getActivationState() == ISLAND_SLEEPING) {
                rb->velocity = {};
                rb->angularVelocity = {};
                continue;
            }
            btTransform frame =
                body.getWorldTransform() * btTransform(btQuaternion::getIdentity(), -bt(b.com));
            Vector3 p = fromBt(frame.getOrigin());
            Vector3 v = fromBt(body.getLinearVelocity());
            // At rest for a while: asleep until something moves or pushes it.
            const bool slow = body.getLinearVelocity().length2() < kSleepSpeed * kSleepSpeed &&
                              body.getAngularVelocity().length2() < kSleepTurn * kSleepTurn;
            // One faster step starts the count over, so a body that only pauses, as at the top of
            // a throw, keeps moving.
            b.still = slow ? b.still + Physics::fixedTimeStep() : 0;
            if (b.still > kSleepAfter) {
                body.setLinearVelocity(btVector3(0, 0, 0));
                body.setAngularVelocity(btVector3(0, 0, 0));
                body.forceActivationState(ISLAND_SLEEPING);
                b.still = 0;
                v = {};
            }
            // The object's origin, not the centre of mass, is held at the ground: with ground 2,
            // height 1.7 and speed -3 it is put at 2 with speed 0. Upward speed is kept, so a jump
            // is not lost.
            if (auto ground = groundFunctionHeight(p.x, p.z); ground && p.y < *ground) {
                p.y = *ground;
                if (v.y < 0) v.y = 0;
                frame.setOrigin(bt(p));
                body.setWorldTransform(frame * btTransform(btQuaternion::getIdentity(), bt(b.com)));
                body.setLinearVelocity(bt(v));
            }
            Transform& t = rb->transform();
            t.setPosition(p);
            t.setRotation(fromBt(frame.getRotation()));
            // Read after both writes, so the simulation's own move does not look like one by the
            // scene.
            b.version = t.worldVersion();
            rb->velocity = v;
            rb->angularVelocity = fromBt(body.getAngularVelocity());
        }
    }

    // Whether two colliders' volumes touch now.
    bool touching(ColliderEntry& a, ColliderEntry& b) {
        if (a.exact && b.exact) return shapesOverlap(worldOf(a), worldOf(b));
        struct Result : btCollisionWorld::ContactResultCallback {
            bool hit = false;
            btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int,
                                     const btCollisionObjectWrapper*, int, int) override {
                if (cp.getDistance() <= 0) hit = true;
                return 0;
            }
        } result;
        result.m_collisionFilterGroup = a.group;
        result.m_collisionFilterMask = kQueryGroups;
        world.contactPairTest(&a.object, &b.object, result);
        return result.hit;
    }

    // Adds the contact of two colliders whose bounds meet when one is a trigger, one of them moves
    // and their volumes touch.
    void pairUp(ColliderEntry* a, ColliderEntry* b) {
        if (!a || !b || !(a->trigger || b->trigger)) return;
        if (!a->mover && !b->mover) return;
        if (a->mover == b->mover) return;
        Collider* ca = a->ref.get();
        Collider* cb = b->ref.get();
        if (!ca || !cb || isDying(ca->gameObject()) || isDying(cb->gameObject())) return;
        if (!touching(*a, *b)) return;
        if (a->id > b->id) std::swap(ca, cb);
        now.push_back({std::min(a->id, b->id), std::max(a->id, b->id), Ref<Collider>(ca), Ref<Collider>(cb)});
    }

    void reportTriggers() {
        if (pairsStale) broadphase.calculateOverlappingPairs(&dispatcher);
        pairsStale = false;
        now.clear();
        btBroadphasePairArray& pairs = broadphase.getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i)
            pairUp(entryOf(static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject)),
                   entryOf(static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject)));
        // Each trigger looks for the moving solids within its bounds.
        struct Near : btBroadphaseAabbCallback {
            Impl* w;
            ColliderEntry* trigger;
            bool process(const btBroadphaseProxy* proxy) override {
                w->pairUp(trigger, entryOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
                return true;
            }
        } near;
        near.w = this;
        for (ColliderEntry* t : triggers) {
            const btBroadphaseProxy* proxy = t->object.getBroadphaseHandle();
            near.trigger = t;
            movingBroadphase.aabbTest(proxy->m_aabbMin, proxy->m_aabbMax, near);
        }
        std::sort(now.begin(), now.end());
        now.erase(std::unique(now.begin(), now.end(),
                              [](const Contact& p, const Contact& q) { return p.sameKey(q); }),
                  now.end());
        ended.clear();
        began.clear();
        std::set_difference(contacts.begin(), contacts.end(), now.begin(), now.end(),
                            std::back_inserter(ended));
        std::set_difference(now.begin(), now.end(), contacts.begin(), contacts.end(),
                            std::back_inserter(began));
        contacts.swap(now);
        for (auto& c : ended) {
            if (c.ra && c.rb) report(*c.ra, *c.rb, false, reportTargets);
            if (c.ra && c.rb) report(*c.rb, *c.ra, false, reportTargets);
        }
        for (auto& c : began) {
            if (c.ra && c.rb) report(*c.ra, *c.rb, true, reportTargets);
            if (c.ra && c.rb) report(*c.rb, *c.ra, true, reportTargets);
        }
    }

    void prune() {
        // Entries go only when their component does.
        if (Object::destroyedCount() == prunedAt) return;
        prunedAt = Object::destroyedCount();
        for (auto& e : colliders)
            if (!e->ref) leave(*e), colliderById.erase(e->id);
        std::erase_if(colliders, [](const auto& e) { return !e->ref; });
        for (auto& j : joints)
            if (!j->ref && j->constraint) world.removeConstraint(j->constraint.get()), j->constraint.reset();
        std::erase_if(joints, [](const auto& j) { return !j->ref; });
        bool gone = false;
        for (auto& b : bodies) {
            if (b->ref) continue;
            gone = true;
            dropJointsOf(*b);
            if (b->inWorld) world.removeRigidBody(b->body.get());
            b->inWorld = false;
            bodyById.erase(b->id);
        }
        if (gone) std::erase_if(bodies, [](const auto& b) { return !b->ref; });
    }

    void dropJointsOf(BodyEntry& b) {
        for (auto& j : joints) {
            if (!j->constraint) continue;
            if (&j->constraint->getRigidBodyA() == b.body.get() ||
                &j->constraint->getRigidBodyB() == b.body.get()) {
                world.removeConstraint(j->constraint.get());
                j->constraint.reset();
            }
        }
    }

    // A query's view of one collider: taking part, of a wanted kind, and not below `ignore`.
    static bool wanted(const ColliderEntry& e, int groups, const Transform* ignore) {
        if (!(e.group & groups)) return false;
        Collider* c = e.ref.get();
        if (!c || isDying(c->gameObject())) return false;
        return !(ignore && c->transform().isChildOf(ignore));
    }
};

namespace {

// One world per engine. The engine's step system owns the world, so the world ends with the
// engine; the weak entry tells a later engine at the same address from the old one.
struct WorldEntry {
    const Engine* engine;
    std::weak_ptr<PhysicsWorld> world;
};
std::vector<WorldEntry>& worldEntries() {
    static std::vector<WorldEntry> entries;
    return entries;
}

int groupsFor(TriggerQuery triggers) {
    return triggers == TriggerQuery::Collide ? kQueryGroups : kSolidGroups;
}

}  // namespace

PhysicsWorld* PhysicsWorld::find() {
    if (!Engine::exists()) return nullptr;
    const Engine& engine = Engine::current();
    auto& entries = worldEntries();
    std::erase_if(entries, [](const WorldEntry& e) { return e.world.expired(); });
    // The raw pointer stays good after the temporary lock ends, because the engine's step system
    // holds the world.
    for (auto& e : entries)
        if (e.engine == &engine)
            if (auto world = e.world.lock()) return world.get();
    return nullptr;
}

PhysicsWorld& PhysicsWorld::current() {
    if (PhysicsWorld* found = find()) return *found;
    Engine& engine = Engine::current();
    auto& entries = worldEntries();
    auto world = std::make_shared<PhysicsWorld>();
    entries.push_back({&engine, world});
    // The captured pointer is the owner that lasts; the local one ends with this call and the
    // table holds only a weak one.
    engine.addSystem(FramePhase::Physics, [world] { world->step(); });
    return *world;
}

// The comma makes the allocator go in before Impl builds the first Bullet objects.
PhysicsWorld::PhysicsWorld() : impl_((installBulletMemory(), std::make_unique<Impl>())) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::add(Collider* collider) {
    Impl& w = *impl_;
    auto it = w.colliderById.find(collider->instanceId());
    ColliderEntry* e;
    if (it == w.colliderById.end()) {
        auto entry = std::make_unique<ColliderEntry>();
        entry->ref = collider;
        entry->transform = &collider->transform();
        entry->id = collider->instanceId();
        entry->order = w.nextOrder++;
        e = entry.get();
        w.colliderById[e->id] = e;
        w.colliders.push_back(std::move(entry));
    } else {
        e = it->second;
    }
    // Its shape is made, and it is placed, at the next query or step: the scene sets its fields
    // after adding it.
    e->version = 0;
    e->enabled = true;
    w.addedSinceSync = true;
    e->mover = movingBodyOf(*collider);
    Rigidbody* rb = collider->attachedRigidbody();
    e->rigid = rb ? rb->gameObject() : nullptr;
    e->group = -1;
    e->trigger = collider->isTrigger;
    e->group =
        e->trigger ? (e->mover ? kMovingTrigger : kStaticTrigger) : (e->mover ? kMovingSolid : kStaticSolid);
    w.markBody(e->rigid);
}

void PhysicsWorld::remove(Collider* collider) {
    Impl& w = *impl_;
    auto it = w.colliderById.find(collider->instanceId());
    if (it == w.colliderById.end()) return;
    it->second->enabled = false;
    w.leave(*it->second);
    w.markBody(it->second->rigid);
}

void PhysicsWorld::add(Rigidbody* body) {
    Impl& w = *impl_;
    if (!w.bodyById.count(body->instanceId())) {
        auto entry = std::make_unique<BodyEntry>();
        entry->ref = body;
        entry->id = body->instanceId();
        entry->object = body->gameObject();
        w.bodyById[entry->id] = entry.get();
        w.bodies.push_back(std::move(entry));
    }
    w.reclassify = true;
    w.bodiesDirty = true;
}

void PhysicsWorld::remove(Rigidbody* body) {
    Impl& w = *impl_;
    auto it = w.bodyById.find(body->instanceId());
    if (it == w.bodyById.end()) return;
    w.dropJointsOf(*it->second);
    if (it->second->inWorld) w.world.removeRigidBody(it->second->body.get());
    it->second->inWorld = false;
    w.reclassify = true;
}

void PhysicsWorld::add(HingeJoint* joint) {
    Impl& w = *impl_;
    for (auto& j : w.joints)
        if (j->id == joint->instanceId()) return;
    auto entry = std::make_unique<JointEntry>();
    entry->ref = joint;
    entry->id = joint->instanceId();
    w.joints.push_back(std::move(entry));
}

void PhysicsWorld::remove(HingeJoint* joint) {
    Impl& w = *impl_;
    for (auto& j : w.joints)
        if (j->id == joint->instanceId() && j->constraint) {
            w.world.removeConstraint(j->constraint.get());
            j->constraint.reset();
        }
}

void PhysicsWorld::moversChanged() {
    impl_->reclassify = true;
}

void PhysicsWorld::forget(const Collider* collider) {
    Impl& w = *impl_;
    const uint64_t id = collider->instanceId();
    // Unlike remove, this also erases the contacts, so no exit is reported for them later.
    std::erase_if(w.contacts, [id](const Impl::Contact& c) { return c.a == id || c.b == id; });
    w.dropCollider(id);
}

void PhysicsWorld::step() {
    Impl& w = *impl_;
    w.prune();
    w.rebuildTerrain();
    if (Transform::hierarchyVersion() != w.hierarchySeen) {
        w.hierarchySeen = Transform::hierarchyVersion();
        w.reclassify = true;
    }
    if (w.reclassify) w.classify();
    w.syncColliders();
    // Changed trigger flags are picked up by the sync; classify again before the shapes of bodies.
    if (w.reclassify) w.classify();
    w.rebuildBodies();
    w.syncJoints();

    const float h = Physics::fixedTimeStep();
    w.carried += Time::deltaTime();
    int steps = static_cast<int>(std::floor((w.carried + h * 1e-3f) / h));
    constexpr int kMaxSteps = 8;
    w.carried = std::max(0.0f, w.carried - static_cast<float>(steps) * h);
    if (steps > kMaxSteps) {
        steps = kMaxSteps;
        w.carried = 0;
    }
    if (!w.bodies.empty()) {
        w.world.setGravity(bt(Physics::gravity()));
        for (int i = 0; i < steps; ++i) {
            const bool awake = w.pushBodies(i == 0);
            w.groundSeen = groundFunctionVersion();
            // With every body asleep the simulation has nothing to do: the contacts of triggers are
            // paired below.
            if (awake) {
                w.world.stepSimulation(h, 0, h);
                w.pairsStale = false;  // the step paired everything where it stood
            }
            w.pullBodies();
        }
        if (steps > 0) w.syncColliders();
    }
    // The moving solids' tree is never paired, which is where the pair search would tidy it.
    w.movingBroadphase.m_sets[0].optimizeIncremental(1);
    w.reportTriggers();
}

void PhysicsWorld::raycastAll(Vector3 origin, Vector3 direction, float maxDistance, TriggerQuery triggers,
                              const Transform* ignore, std::vector<RaycastHit>& hits) {
    hits.clear();
    Vector3 dir = direction.normalized();
    if (dir == Vector3{} || !(maxDistance >= 0)) return;
    Impl& w = *impl_;
    w.syncColliders();
    struct Callback : btCollisionWorld::RayResultCallback {
        int groups;
        const Transform* ignore;
        Vector3 origin, dir;
        float maxDistance;
        std::vector<RaycastHit>* hits;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* e = Impl::entryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (!e || !Impl::wanted(*e, groups, ignore)) return false;
            if (!e->exact) return true;
            // Boxes, spheres and capsules: the exact distance.
            if (auto t = rayDistance(Impl::worldOf(*e), origin, dir, maxDistance)) {
                Vector3 p = origin + dir * *t;
                hits->push_back({e->ref.get(), p, *t, {}});
            }
            return false;
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
            auto* e = Impl::entryOf(r.m_collisionObject);
            Vector3 n = fromBt(normalInWorld ? r.m_hitNormalLocal
                                             : r.m_collisionObject->getWorldTransform().getBasis() *
                                                   r.m_hitNormalLocal);
            float t = r.m_hitFraction * maxDistance;
            hits->push_back({e->ref.get(), origin + dir * t, t, n});
            return m_closestHitFraction;
        }
    } cb;
    cb.groups = groupsFor(triggers);
    cb.ignore = ignore;
    cb.origin = origin;
    cb.dir = dir;
    cb.maxDistance = maxDistance;
    cb.hits = &hits;
    w.world.rayTest(bt(origin), bt(origin + dir * maxDistance), cb);
    w.moving.rayTest(bt(origin), bt(origin + dir * maxDistance), cb);
    // Normals of the exact hits, then nearest first (ties in the order the colliders joined).
    for (RaycastHit& hit : hits) {
        if (!(hit.normal == Vector3{})) continue;
        Vector3 p = hit.point;
        Vector3 c = hit.collider->transform().transformPoint(hit.collider->center);
        hit.normal = (p - c).normalized();
        if (hit.normal == Vector3{}) hit.normal = -dir;
    }
    std::stable_sort(hits.begin(), hits.end(), [&w](const RaycastHit& p, const RaycastHit& q) {
        if (p.distance != q.distance) return p.distance < q.distance;
        return w.colliderById[p.collider->instanceId()]->order <
               w.colliderById[q.collider->instanceId()]->order;
    });
    // A mesh reports each of its triangles that the ray crosses: keep its nearest.
    for (size_t i = 1; i < hits.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (hits[j].collider == hits[i].collider) {
                hits.erase(hits.begin() + static_cast<std::ptrdiff_t>(i--));
                break;
            }
}

namespace {

// The first collider that `shape` meets when moved from `from` along `dir` for `distance`.
std::optional<RaycastHit> sweep(PhysicsWorld::Impl& w, const btConvexShape& shape, Vector3 from,
                                Vector3 dir, float distance, int groups, const Transform* ignore) {
    struct Callback : btCollisionWorld::ClosestConvexResultCallback {
        using ClosestConvexResultCallback::ClosestConvexResultCallback;
        int groups = 0;
        const Transform* ignore = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* e = PhysicsWorld::Impl::entryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return e && PhysicsWorld::Impl::wanted(*e, groups, ignore);
        }
    } cb(bt(from), bt(from + dir * distance));
    cb.groups = groups;
    cb.ignore = ignore;
    // The nearest over both worlds: the second takes only what lies nearer than the first found.
    const btTransform start(btQuaternion::getIdentity(), bt(from));
    const btTransform end(btQuaternion::getIdentity(), bt(from + dir * distance));
    w.world.convexSweepTest(&shape, start, end, cb);
    w.moving.convexSweepTest(&shape, start, end, cb);
    if (!cb.hasHit()) return std::nullopt;
    auto* e = PhysicsWorld::Impl::entryOf(cb.m_hitCollisionObject);
    return RaycastHit{e->ref.get(), fromBt(cb.m_hitPointWorld), cb.m_closestHitFraction * distance,
                      fromBt(cb.m_hitNormalWorld).normalized()};
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::sphereCast(Vector3 origin, float radius, Vector3 direction,
                                                   float maxDistance, TriggerQuery triggers,
                                                   const Transform* ignore) {
    Vector3 dir = direction.normalized();
    if (dir == Vector3{} || !(maxDistance >= 0) || !(radius > 0)) return std::nullopt;
    impl_->syncColliders();
    btSphereShape probe(radius);
    return sweep(*impl_, probe, origin, dir, maxDistance, groupsFor(triggers), ignore);
}

std::optional<RaycastHit> PhysicsWorld::capsuleCast(Vector3 bottom, float radius, float height,
                                                    Vector3 direction, float maxDistance,
                                                    TriggerQuery triggers, const Transform* ignore) {
    Vector3 dir = direction.normalized();
    if (dir == Vector3{} || !(maxDistance >= 0) || !(radius > 0)) return std::nullopt;
    impl_->syncColliders();
    height = std::max(height, 2 * radius);
    btCapsuleShape probe(radius, height - 2 * radius);
    return sweep(*impl_, probe, bottom + Vector3::up() * (height / 2), dir, maxDistance,
                 groupsFor(triggers), ignore);
}

std::vector<Collider*> PhysicsWorld::overlapSphere(Vector3 center, float radius, TriggerQuery triggers) {
    Impl& w = *impl_;
    w.syncColliders();
    radius = std::max(0.0f, radius);
    struct Found {
        uint64_t order;
        Collider* collider;
    };
    std::vector<Found> found;
    const WorldShape probeShape = WorldShape::sphere(center, radius);
    struct Callback : btCollisionWorld::ContactResultCallback {
        int groups = 0;
        const WorldShape* probe = nullptr;
        std::vector<Found>* found = nullptr;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* e = Impl::entryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
            if (!e || !Impl::wanted(*e, groups, nullptr)) return false;
            if (!e->exact) return true;
            if (shapesOverlap(*probe, Impl::worldOf(*e))) found->push_back({e->order, e->ref.get()});
            return false;
        }
        btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            if (cp.getDistance() > 0) return 0;
            for (const btCollisionObjectWrapper* o : {a, b})
                if (auto* e = Impl::entryOf(o->getCollisionObject()))
                    found->push_back({e->order, e->ref.get()});
            return 0;
        }
    } cb;
    cb.groups = groupsFor(triggers);
    cb.probe = &probeShape;
    cb.found = &found;
    btSphereShape shape(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(center)));
    w.world.contactTest(&probe, cb);
    w.moving.contactTest(&probe, cb);
    std::sort(found.begin(), found.end(), [](const Found& p, const Found& q) { return p.order < q.order; });
    std::vector<Collider*> out;
    for (const Found& f : found)
        if (out.empty() || out.back() != f.collider) out.push_back(f.collider);
    return out;
}

float PhysicsWorld::hingeAngle(const HingeJoint* joint) const {
    for (auto& j : impl_->joints) {
        if (j->id != joint->instanceId() || !j->constraint) continue;
        // Recomputed from where the bodies are now, since the stored angle dates from the last
        // time Bullet worked on the joint.
        j->constraint->calculateTransforms();
        return j->constraint->getAngle(0) * SIMD_DEGS_PER_RAD;
    }
    return 0;
}

}  // namespace engine
