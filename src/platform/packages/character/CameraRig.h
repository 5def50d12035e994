#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace engine {

class TrackPad;

enum class CameraMode { FirstPerson, ThirdPerson };

// The player's camera, on the camera's object: at the player's eyes in first person, or
// `zoomDistance` behind them in third person, pulled in front of solid colliders in the way and of
// the volumes it keeps out of (CameraKeepOut), and kept above the ground. Looking around turns the view; the player turns with the view's heading.
class CameraRig : public Behaviour {
public:
    static constexpr TypeName<CameraRig> kTypeName{"CameraRig"};

    Ref<GameObject> target;  // the player
    Ref<TrackPad> lookPad;   // dragging it looks around
    float lookDegreesPerPixel = 0.2f;
    float eyeHeight = 1.6f;
    float minZoom = 0.5f;
    float maxZoom = 10;
    float maxPitch = 80;
    // Degrees the third-person view swings round the player (0: from behind, 180: from the
    // front) while the player keeps facing the heading; for a look at the character.
    float orbit = 0;

    CameraMode mode() const { return mode_; }
    void setMode(CameraMode mode) { mode_ = mode; }
    bool isThirdPerson() const { return mode_ == CameraMode::ThirdPerson; }
    void setThirdPerson(bool on) { mode_ = on ? CameraMode::ThirdPerson : CameraMode::FirstPerson; }
    float zoomDistance() const { return zoom_; }
    // Sets the third-person distance, kept within minZoom..maxZoom.
    void setZoomDistance(float distance);

    // Turns the view by `degrees`: x to the right, y up (the pitch stays within +-maxPitch).
    void look(Vector2 degrees);
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }

    void lateUpdate() override;

private:
    static constexpr float kClearance = 0.3f;
    Vector3 behind(Vector3 eyes, Vector3 forward) const;

    CameraMode mode_ = CameraMode::FirstPerson;
    float zoom_ = 1;
    float yaw_ = 0;
    float pitch_ = 0;
};

}  // namespace engine
