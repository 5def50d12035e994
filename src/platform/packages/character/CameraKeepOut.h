#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// A volume the player's camera keeps out of although nothing else is stopped by it, such as the
// canopy of a tree: an upright cone in the object's own space whose base circle of `radius` lies
// at `base` and whose tip lies `height` above it. It turns and falls with its object.
class CameraKeepOut : public Behaviour {
public:
    static constexpr TypeName<CameraKeepOut> kTypeName{"CameraKeepOut"};

    Vector3 base{};
    float radius = 1;
    float height = 1;

    // True when the world point lies inside the cone grown by `margin` world units all round.
    bool contains(Vector3 world, float margin) const;

    // False only when no point of the segment from `from` to `to` can lie inside the grown cone:
    // a cheap test against the cone's bounding sphere, made before stepping along a way.
    bool mayTouchSegment(Vector3 from, Vector3 to, float margin) const;

    // Every enabled volume of an active object, in the order they were enabled.
    static const std::vector<CameraKeepOut*>& all();

    void onEnable() override;
    void onDisable() override;
    ~CameraKeepOut() override;
};

}  // namespace engine
