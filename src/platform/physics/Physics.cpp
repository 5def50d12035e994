/*
 * Forwards spatial queries to the current physics world and holds the settings that its step
 * reads. Gravity and step length are kept for the whole process, while water, terrain and the
 * ground function live in the record that ground() picks at each call. Setters only store values,
 * and the world reads them when it steps. The collider queries create the world when there is none
 * yet.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/HeightField.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

Vector3 g_gravity{0, -9.81f, 0};
float g_fixedStep = 1.0f / 60;
uint64_t g_groundVersion = 0;

// The ground of the scene being built, else of the running one; without an engine, one of the
// process (for tools and checks that run no scene).
SceneGround& ground() {
    static SceneGround outsideScenes;
    // The scene is looked up afresh on each call, so the reference returned must not be kept past
    // a change of scene.
    Scene* scene = Engine::exists() ? Engine::current().targetScene() : nullptr;
    return scene ? scene->ground() : outsideScenes;
}

}  // namespace

std::vector<RaycastHit> Physics::raycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            TriggerQuery triggers, const Transform* ignore) {
    std::vector<RaycastHit> hits;
    PhysicsWorld::current().raycastAll(origin, direction, maxDistance, triggers, ignore, hits);
    return hits;
}

std::optional<RaycastHit> Physics::raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           TriggerQuery triggers, const Transform* ignore) {
    auto hits = raycastAll(origin, direction, maxDistance, triggers, ignore);
    // The hits come sorted by distance, so the first one is the nearest.
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::optional<RaycastHit> Physics::sphereCast(Vector3 origin, float radius, Vector3 direction,
                                              float maxDistance, TriggerQuery triggers,
                                              const Transform* ignore) {
    return PhysicsWorld::current().sphereCast(origin, radius, direction, maxDistance, triggers, ignore);
}

std::optional<RaycastHit> Physics::capsuleCast(Vector3 bottom, float radius, float height, Vector3 direction,
                                               float maxDistance, TriggerQuery triggers,
                                               const Transform* ignore) {
    return PhysicsWorld::current().capsuleCast(bottom, radius, height, direction, maxDistance, triggers,
                                               ignore);
}

std::vector<Collider*> Physics::overlapSphere(Vector3 center, float radius, TriggerQuery triggers) {
    return PhysicsWorld::current().overlapSphere(center, radius, triggers);
}

Vector3 Physics::gravity() {
    return g_gravity;
}

void Physics::setGravity(Vector3 g) {
    g_gravity = g;
}

float Physics::fixedTimeStep() {
    return g_fixedStep;
}

void Physics::setFixedTimeStep(float seconds) {
    // Zero, negative and NaN steps are ignored, since the world divides by this value.
    if (seconds > 0) g_fixedStep = seconds;
}

std::optional<float> Physics::waterLevel() {
    return ground().waterLevel;
}

void Physics::setWaterLevel(std::optional<float> level) {
    ground().waterLevel = level;
}

void Physics::setTerrain(std::shared_ptr<const HeightField> terrain) {
    ground().terrain = std::move(terrain);
}

const std::shared_ptr<const HeightField>& Physics::terrain() {
    return ground().terrain;
}

void Physics::setGroundHeight(std::function<float(float x, float z)> height) {
    SceneGround& g = ground();
    g.height = std::move(height);
    // One counter serves every scene, so each function set gets a number no other has had; the
    // world compares it to wake sleeping bodies when the ground changes.
    g.heightVersion = ++g_groundVersion;
}

std::optional<float> Physics::groundHeight(float x, float z) {
    const SceneGround& g = ground();
    if (g.height) return g.height(x, z);
    if (g.terrain && g.terrain->isValid()) return g.terrain->sampleHeight(x, z);
    return std::nullopt;
}

uint64_t groundFunctionVersion() {
    return ground().heightVersion;
}

std::optional<float> groundFunctionHeight(float x, float z) {
    const SceneGround& g = ground();
    // The terrain is left out here, because the world holds it as a solid shape; only the
    // function's ground has to be enforced by lifting bodies.
    if (!g.height) return std::nullopt;
    return g.height(x, z);
}

}  // namespace engine
