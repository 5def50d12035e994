#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// A view into the world from its object's position, looking along the object's forward (+z)
// with its up (+y) upwards. Screen coordinates are pixels with the origin at the bottom-left.
class Camera : public Component {
public:
    static constexpr TypeName<Camera> kTypeName{"Camera"};

    struct Ray {
        Vector3 origin;
        Vector3 direction;  // unit length
        Vector3 getPoint(float distance) const { return origin + direction * distance; }
    };

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view height in world units
    float depth = 0;             // cameras draw in order of depth

    // The first enabled, active camera tagged "MainCamera", nullptr when none.
    static Camera* main();
    // Every enabled, active camera, in the order they were enabled.
    static std::vector<Camera*> allCameras();

    int pixelWidth() const;
    int pixelHeight() const;
    // Fixes the pixel size; zero follows the screen again.
    void setPixelSize(int width, int height) { pixelWidth_ = width, pixelHeight_ = height; }
    float aspect() const;

    // Where `world` appears on screen; z is its depth along the view direction (negative behind
    // the camera, where x and y come out mirrored).
    Vector3 worldToScreenPoint(Vector3 world) const;
    // The world point at screen (x, y) and depth z.
    Vector3 screenToWorldPoint(Vector3 screen) const;
    // The ray from the near plane through a screen point.
    Ray screenPointToRay(Vector2 screen) const;

    ~Camera() override;
    void onEnable() override;
    void onDisable() override;

private:
    int pixelWidth_ = 0, pixelHeight_ = 0;
};

}  // namespace engine
