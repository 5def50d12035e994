#include "platform/packages/character/CameraRig.h"

#include <algorithm>
#include <cmath>

#include "platform/packages/character/CameraKeepOut.h"
#include "platform/packages/touch/TrackPad.h"
#include "platform/physics/Physics.h"

namespace engine {

void CameraRig::setZoomDistance(float distance) {
    // std::clamp would let a NaN through, and it would then stay in zoom_.
    if (std::isnan(distance)) return;
    // The inner max keeps the bounds in order if maxZoom is set below minZoom, which std::clamp
    // does not allow.
    zoom_ = std::clamp(distance, minZoom, std::max(minZoom, maxZoom));
}

void CameraRig::look(Vector2 degrees) {
    // Wrapped so that long turning does not cost precision: 350 plus 20 becomes 10.
    yaw_ = std::fmod(yaw_ + degrees.x, 360.0f);
    pitch_ = std::clamp(pitch_ - degrees.y, -maxPitch, maxPitch);
}

Vector3 CameraRig::behind(Vector3 eyes, Vector3 forward) const {
    // Pulled in front of whatever solid stands between the eyes and the wanted place.
    float distance = zoom_;
    const Vector3 back = -forward;
    if (auto hit =
            Physics::sphereCast(eyes, kClearance, back, zoom_, TriggerQuery::Ignore, &target->transform()))
        distance = std::max(0.0f, hit->distance);
    // Nor inside a volume it keeps out of (a tree's canopy): stopped where the way from the eyes
    // first enters one. Eyes already inside one leave the way as it is.
    // Only the volumes near the way are stepped through; the others cannot stop it.
    const auto& keepOuts = CameraKeepOut::all();
    const bool eyesInside = std::any_of(keepOuts.begin(), keepOuts.end(),
                                        [eyes](const CameraKeepOut* k) { return k->contains(eyes, kClearance); });
    if (!eyesInside) {
        constexpr float kStep = 0.1f;
        const Vector3 far = eyes + back * distance;
        float stop = distance;
        for (const CameraKeepOut* k : keepOuts) {
            if (!k->mayTouchSegment(eyes, far, kClearance)) continue;
            for (float d = kStep; d < distance + kStep; d += kStep)
                if (k->contains(eyes + back * std::min(d, distance), kClearance)) {
                    stop = std::min(stop, std::max(0.0f, d - kStep));
                    break;
                }
        }
        distance = stop;
    }
    Vector3 at = eyes + back * distance;
    // And never under the ground: moved in along the way until it is above it.
    for (int i = 0; i < 8; ++i) {
        const auto ground = Physics::groundHeight(at.x, at.z);
        if (!ground || at.y >= *ground + kClearance) break;
        distance *= 0.7f;
        at = eyes + back * distance;
    }
    if (const auto ground = Physics::groundHeight(at.x, at.z); ground && at.y < *ground + kClearance)
        at.y = *ground + kClearance;
    return at;
}

void CameraRig::lateUpdate() {
    if (lookPad && lookPad->held()) look(lookPad->delta() * lookDegreesPerPixel);
    if (!target) return;
    Transform& player = target->transform();
    player.setRotation(Quaternion::euler(0, yaw_, 0));
    Quaternion view = Quaternion::euler(pitch_, yaw_ + (isThirdPerson() ? orbit : 0), 0);
    Vector3 eyes = player.position() + Vector3::up() * eyeHeight;
    Vector3 at = isThirdPerson() ? behind(eyes, view * Vector3::forward()) : eyes;
    transform().setPosition(at);
    transform().setRotation(view);
}

}  // namespace engine
