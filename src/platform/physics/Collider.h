#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace engine {

class Rigidbody;

// The volume a collider occupies. ConvexHull and Mesh take their points from `mesh`; without one
// they use the box of `size`.
enum class ColliderShape { Box, Sphere, Capsule, ConvexHull, Mesh };

// Points and triangles (three indexes each) in the collider's local space.
struct ColliderMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
};

// A physics volume on an object, in the object's local space: a box of `size`, a sphere of
// `radius`, or a capsule of `radius` and total `height` along the local axis `direction` (0 = x,
// 1 = y, 2 = z), each around `center`, or the hull or triangles of `mesh`. A trigger reports objects
// entering and leaving it through onTriggerEnter / onTriggerExit on the components of both objects.
// A solid collider takes part in those reports and in queries (Physics::raycast, sphereCast,
// overlapSphere); a solid collider without a rigid body is the static world that bodies rest on
// and that the player's movement is blocked by.
class Collider : public Component {
public:
    static constexpr TypeName<Collider> kTypeName{"Collider"};

    explicit Collider(ColliderShape shape = ColliderShape::Box) : shape(shape) {}

    ColliderShape shape;
    Vector3 center{};
    Vector3 size = Vector3::one();
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;
    bool isTrigger = false;
    // A mesh collider that is convex uses the hull of its points; a mesh on a non-kinematic body
    // always does.
    bool convex = false;
    std::shared_ptr<const ColliderMesh> mesh;

    // The rigid body on this object or the nearest ancestor that has one, nullptr if none.
    Rigidbody* attachedRigidbody() const;
    // The tag of this collider's object.
    const std::string& tag() const { return gameObject()->tag(); }
    bool compareTag(std::string_view t) const { return gameObject()->compareTag(t); }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

// Collider makers for the common shapes, so that scene code reads as what it builds.
inline Collider* addBoxCollider(GameObject* object, Vector3 size, bool trigger = false) {
    Collider* c = object->addComponent<Collider>(ColliderShape::Box);
    c->size = size;
    c->isTrigger = trigger;
    return c;
}
inline Collider* addSphereCollider(GameObject* object, float radius, bool trigger = false) {
    Collider* c = object->addComponent<Collider>(ColliderShape::Sphere);
    c->radius = radius;
    c->isTrigger = trigger;
    return c;
}
inline Collider* addCapsuleCollider(GameObject* object, float radius, float height, bool trigger = false) {
    Collider* c = object->addComponent<Collider>(ColliderShape::Capsule);
    c->radius = radius;
    c->height = height;
    c->isTrigger = trigger;
    return c;
}

}  // namespace engine
