#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {

class Rigidbody;

// The spring of a hinge: it pulls the hinge's angle towards `targetPosition` (degrees) with
// `spring` (torque per radian) and slows it with `damper`.
struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;
};

// Holds its object's rigid body (added when missing) to `connectedBody` (the fixed world when none)
// at `anchor`, free to turn only about `axis` (both in the object's local space), from the next
// physics step on. A body that is not kinematic swings; with `useSpring` the spring works on it.
// The two bodies pass through each other unless `enableCollision`. The point the anchor is held to
// is where the anchor stands when the joint is made (`autoConfigureConnectedAnchor`), or else
// `connectedAnchor`, in the connected body's local space (world space without one).
class HingeJoint : public Component {
public:
    static constexpr TypeName<HingeJoint> kTypeName{"HingeJoint"};

    Ref<Rigidbody> connectedBody;
    Vector3 anchor{};
    bool autoConfigureConnectedAnchor = true;
    Vector3 connectedAnchor{};
    Vector3 axis = Vector3::right();
    bool useSpring = false;
    JointSpring spring;
    bool enableCollision = false;

    // The joint's body (nullptr before the object is awake).
    Rigidbody* body() const;
    // The turn about the axis since the joint was made, in degrees.
    float angle() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
