/*
 * Keeps a list of enabled cameras and converts between world positions and screen pixels. Enabling
 * and disabling maintain the list, which the static lookups then filter by active state. Both
 * point conversions pass through the camera's view space, scaled by the half extents of the view:
 * at unit depth for perspective, at any depth for orthographic. The two must stay exact inverses,
 * since ray casting builds its origin from the screen-to-world one.
 */
#include "platform/ui/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

std::vector<Camera*>& registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

}  // namespace

Camera::~Camera() {
    std::erase(registry(), this);
}

void Camera::onEnable() {
    auto& r = registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Camera::onDisable() {
    // A camera enabled again joins at the back, which can change the one main() finds among
    // several tagged cameras.
    std::erase(registry(), this);
}

Camera* Camera::main() {
    for (Camera* c : registry())
        if (c->isActiveAndEnabled() && c->gameObject()->compareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : registry())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

int Camera::pixelWidth() const {
    return pixelWidth_ > 0 ? pixelWidth_ : Screen::width();
}

int Camera::pixelHeight() const {
    return pixelHeight_ > 0 ? pixelHeight_ : Screen::height();
}

float Camera::aspect() const {
    // The floor of 1 keeps a zero height from dividing by zero.
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

Vector3 Camera::worldToScreenPoint(Vector3 world) const {
    const Transform& t = transform();
    Vector3 v = t.rotation().inverse() * (world - t.position());
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    // With a 60 degree field of view halfH is tan(30°), about 0.577, so a view point (0, 0.577, 1)
    // lands on the top edge of the screen.
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2);
    float halfW = halfH * aspect();
    float nx = v.x, ny = v.y;
    if (!orthographic) {
        // Keeps the sign of a depth near zero while avoiding a division by zero; the returned z is
        // still the unclamped depth.
        float z = std::fabs(v.z) < 1e-6f ? (v.z < 0 ? -1e-6f : 1e-6f) : v.z;
        nx /= z;
        ny /= z;
    }
    return {(nx / halfW + 1) * 0.5f * w, (ny / halfH + 1) * 0.5f * h, v.z};
}

Vector3 Camera::screenToWorldPoint(Vector3 screen) const {
    const Transform& t = transform();
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    float halfH = orthographic ? orthographicSize : std::tan(fieldOfView * kDegToRad / 2);
    float halfW = halfH * aspect();
    float nx = (screen.x / w * 2 - 1) * halfW, ny = (screen.y / h * 2 - 1) * halfH;
    if (!orthographic) {
        nx *= screen.z;
        ny *= screen.z;
    }
    return t.position() + t.rotation() * Vector3{nx, ny, screen.z};
}

Camera::Ray Camera::screenPointToRay(Vector2 screen) const {
    const Transform& t = transform();
    if (orthographic) return {screenToWorldPoint({screen.x, screen.y, nearClipPlane}), t.forward()};
    float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
    float halfH = std::tan(fieldOfView * kDegToRad / 2);
    float halfW = halfH * aspect();
    // The half extents are measured at depth 1, hence z = 1 before normalizing.
    Vector3 view{(screen.x / w * 2 - 1) * halfW, (screen.y / h * 2 - 1) * halfH, 1};
    Vector3 direction = (t.rotation() * view).normalized();
    return {screenToWorldPoint({screen.x, screen.y, nearClipPlane}), direction};
}

}  // namespace engine
