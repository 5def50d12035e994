/*
 * Spends each frame's travel distance along the path, carrying what is left at a reached point on
 * towards the next, so corners cost no speed.
 */
#include "platform/packages/waypoints/WaypointMover.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace engine {

void WaypointMover::restart() {
    next_ = 0;
    stopped_ = false;
    finished_ = false;
}

void WaypointMover::update() {
    if (stopped_ || finished_ || points.empty()) return;
    float budget = speed * Time::deltaTime();
    Transform& t = transform();
    Vector3 p = t.position();
    Vector3 heading{};
    // A zero-length lap would never spend the budget.
    int visits = static_cast<int>(points.size()) + 1;
    while (budget > 0 && !finished_ && visits-- > 0) {
        Vector3 target = points[static_cast<size_t>(next_)];
        Vector3 d = target - p;
        float distance = d.magnitude();
        if (distance > 1e-6f) heading = d;
        // With speed 5 and a frame of 0.1 s the budget is 0.5: a point 0.2 away is reached and 0.3
        // goes on. A distance of zero also lands here, which keeps the division below from
        // dividing by zero.
        if (distance <= budget) {
            p = target;
            budget -= distance;
            if (++next_ >= static_cast<int>(points.size())) {
                if (loop)
                    next_ = 0;
                else
                    finished_ = true;
            }
        } else {
            p = p + d * (budget / distance);
            budget = 0;
        }
    }
    t.setPosition(p);
    if (faceDirection && (heading.x != 0 || heading.z != 0)) {
        const float toDegrees = 180.0f / 3.14159265358979f;
        // Yaw is measured from +z towards +x: heading (0, 0, 1) gives 0 degrees and (1, 0, 0)
        // gives 90.
        t.setRotation(Quaternion::euler(0, std::atan2(heading.x, heading.z) * toDegrees, 0));
    }
}

}  // namespace engine
