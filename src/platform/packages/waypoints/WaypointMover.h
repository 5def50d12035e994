#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Mover.h"

namespace engine {

// Moves its object along `points` (world positions, in order) at `speed` units per second of game
// time, turning it to face the way it goes. After the last point it has finished, or starts over
// at the first with `loop`. As a mover, its object's colliders report trigger contacts.
class WaypointMover : public Mover {
public:
    static constexpr TypeName<WaypointMover> kTypeName{"WaypointMover"};

    std::vector<Vector3> points;
    float speed = 5;
    bool loop = false;
    bool faceDirection = true;

    // Stops the movement where it is; finished() stays false.
    void stop() { stopped_ = true; }
    // Goes on after a stop.
    void resume() { stopped_ = false; }
    bool stopped() const { return stopped_; }
    // True once the last point has been reached (never with `loop`).
    bool finished() const { return finished_; }
    // Index of the point being travelled to.
    int nextPoint() const { return next_; }
    // Starts the path again from the first point (clears stop and finished).
    void restart();

    void update() override;

private:
    int next_ = 0;
    bool stopped_ = false;
    bool finished_ = false;
};

}  // namespace engine
