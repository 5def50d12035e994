#include "platform/packages/character/PlayerMovement.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/packages/touch/Joystick.h"
#include "platform/physics/Physics.h"

namespace engine {

void PlayerMovement::teleport(Vector3 position) {
    transform().setPosition(position);
    lastMotion_ = {};
}

void PlayerMovement::update() {
    Vector2 input;
    if (hasWanted_)
        input = wanted_;
    else if (joystick && joystick->held())
        input = joystick->axis();
    hasWanted_ = false;
    float m = input.magnitude();
    if (m > 1) input = input / m;

    Transform& t = transform();
    Vector3 forward = t.forward(), right = t.right();
    forward.y = 0;
    right.y = 0;
    Vector3 motion =
        (right.normalized() * input.x + forward.normalized() * input.y) * (speed * Time::deltaTime());
    Vector3 before = t.position();
    Vector3 p = before + motion;
    if (auto ground = Physics::groundHeight(p.x, p.z)) p.y = *ground;
    t.setPosition(p);
    lastMotion_ = p - before;
}

}  // namespace engine
