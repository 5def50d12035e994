#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Shapes.h"

namespace engine {
namespace {

Vector3 g_gravity{0, -9.81f, 0};
std::function<float(float, float)> g_groundHeight;

}  // namespace

std::vector<RaycastHit> Physics::raycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            TriggerQuery triggers) {
    std::vector<RaycastHit> hits;
    Vector3 dir = direction.normalized();
    if (dir == Vector3{} || !(maxDistance >= 0)) return hits;
    for (Collider* c : PhysicsWorld::current().liveColliders(triggers)) {
        if (auto t = rayDistance(worldShapeOf(*c), origin, dir, maxDistance))
            hits.push_back({c, origin + dir * *t, *t});
    }
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& p, const RaycastHit& q) { return p.distance < q.distance; });
    return hits;
}

std::optional<RaycastHit> Physics::raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           TriggerQuery triggers) {
    auto hits = raycastAll(origin, direction, maxDistance, triggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Collider*> Physics::overlapSphere(Vector3 center, float radius, TriggerQuery triggers) {
    std::vector<Collider*> out;
    WorldShape probe = WorldShape::sphere(center, std::max(0.0f, radius));
    for (Collider* c : PhysicsWorld::current().liveColliders(triggers))
        if (shapesOverlap(probe, worldShapeOf(*c))) out.push_back(c);
    return out;
}

Vector3 Physics::gravity() {
    return g_gravity;
}

void Physics::setGravity(Vector3 g) {
    g_gravity = g;
}

void Physics::setGroundHeight(std::function<float(float x, float z)> height) {
    g_groundHeight = std::move(height);
}

std::optional<float> Physics::groundHeight(float x, float z) {
    if (!g_groundHeight) return std::nullopt;
    return g_groundHeight(x, z);
}

}  // namespace engine
