#include "platform/packages/character/CameraKeepOut.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace engine {
namespace {

std::vector<CameraKeepOut*>& registry() {
    static std::vector<CameraKeepOut*> volumes;
    return volumes;
}

}  // namespace

bool CameraKeepOut::contains(Vector3 world, float margin) const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const float unit = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z), 1e-6f});
    const float grow = margin / unit;  // the margin in the object's own units
    const Vector3 p = t.inverseTransformPoint(world) - base;
    if (height <= 0 || p.y < -grow || p.y > height + grow) return false;
    const float along = std::clamp(p.y / height, 0.0f, 1.0f);
    const float r = radius * (1 - along) + grow;
    return p.x * p.x + p.z * p.z <= r * r;
}

bool CameraKeepOut::mayTouchSegment(Vector3 from, Vector3 to, float margin) const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    const float unit = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    // The cone lies within the sphere round its axis's midpoint that holds its base circle and tip;
    // the grown cone's corners stand at most margin times the square root of two outside it.
    const float halfHeight = std::fabs(height) / 2;
    const float reach = std::sqrt(radius * radius + halfHeight * halfHeight) * unit + 1.5f * margin;
    const Vector3 centre = t.transformPoint(base + Vector3{0, halfHeight, 0});
    const Vector3 way = to - from;
    const float length2 = Vector3::dot(way, way);
    const float along = length2 > 0 ? std::clamp(Vector3::dot(centre - from, way) / length2, 0.0f, 1.0f) : 0.0f;
    const Vector3 gap = centre - (from + way * along);
    return Vector3::dot(gap, gap) <= reach * reach;
}

const std::vector<CameraKeepOut*>& CameraKeepOut::all() {
    return registry();
}

void CameraKeepOut::onEnable() {
    auto& r = registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void CameraKeepOut::onDisable() {
    std::erase(registry(), this);
}

CameraKeepOut::~CameraKeepOut() {
    std::erase(registry(), this);
}

}  // namespace engine
