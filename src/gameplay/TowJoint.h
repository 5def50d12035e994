#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace engine {
class Rigidbody;
}

// Holds its object at a fixed offset from a connected body, as a rigid joint would: wherever the
// body goes, the object follows with the body's velocity.
class TowJoint : public engine::Component {
public:
    // Connects to `body`, keeping the offset the two have now; nullptr lets go.
    void connect(engine::Rigidbody* body);
    // The body followed, nullptr when none (or once it is gone).
    engine::Rigidbody* connectedBody() const { return connected_.get(); }
    engine::Vector3 offset() const { return offset_; }

    void lateUpdate() override;

private:
    engine::Ref<engine::Rigidbody> connected_;
    engine::Vector3 offset_{};
};
