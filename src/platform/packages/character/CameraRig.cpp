#include "platform/packages/character/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "platform/packages/touch/TrackPad.h"

namespace engine {

void CameraRig::setZoomDistance(float distance) {
    if (std::isnan(distance)) return;
    zoom_ = std::clamp(distance, minZoom, std::max(minZoom, maxZoom));
}

void CameraRig::look(Vector2 degrees) {
    yaw_ = std::fmod(yaw_ + degrees.x, 360.0f);
    pitch_ = std::clamp(pitch_ - degrees.y, -maxPitch, maxPitch);
}

void CameraRig::lateUpdate() {
    if (lookPad && lookPad->held()) look(lookPad->delta() * lookDegreesPerPixel);
    if (!target) return;
    Transform& player = target->transform();
    player.setRotation(Quaternion::euler(0, yaw_, 0));
    Quaternion view = Quaternion::euler(pitch_, yaw_, 0);
    Vector3 eyes = player.position() + Vector3::up() * eyeHeight;
    Vector3 at = isThirdPerson() ? eyes - view * Vector3::forward() * zoom_ : eyes;
    transform().setPosition(at);
    transform().setRotation(view);
}

}  // namespace engine
