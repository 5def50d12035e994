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
