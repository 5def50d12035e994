#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/core/HeightField.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {
namespace {

Vector3 g_gravity{0, -9.81f, 0};
float g_fixedStep = 1.0f / 60;
std::function<float(float, float)> g_groundHeight;
std::shared_ptr<const HeightField> g_terrain;
std::optional<float> g_waterLevel;
uint64_t g_groundVersion = 1;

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
    if (seconds > 0) g_fixedStep = seconds;
}

std::optional<float> Physics::waterLevel() {
    return g_waterLevel;
}

void Physics::setWaterLevel(std::optional<float> level) {
    g_waterLevel = level;
}

void Physics::setTerrain(std::shared_ptr<const HeightField> terrain) {
    g_terrain = std::move(terrain);
}

const std::shared_ptr<const HeightField>& Physics::terrain() {
    return g_terrain;
}

void Physics::setGroundHeight(std::function<float(float x, float z)> height) {
    g_groundHeight = std::move(height);
    ++g_groundVersion;
}

std::optional<float> Physics::groundHeight(float x, float z) {
    if (g_groundHeight) return g_groundHeight(x, z);
    if (g_terrain && g_terrain->isValid()) return g_terrain->sampleHeight(x, z);
    return std::nullopt;
}

uint64_t groundFunctionVersion() {
    return g_groundVersion;
}

std::optional<float> groundFunctionHeight(float x, float z) {
    if (!g_groundHeight) return std::nullopt;
    return g_groundHeight(x, z);
}

}  // namespace engine
