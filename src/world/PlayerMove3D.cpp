/*
 * Reads held keys into two axes, then turns, moves and animates the character from them each
 * frame.
 */
#include "world/PlayerMove3D.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"

float inputAxis(std::string_view name) {
    using engine::Input;
    namespace key = engine::KeyCode;
    auto held = [](int a, int b) { return Input::getKey(a) || Input::getKey(b); };
    // Opposite keys held together cancel: 1 - 1 gives 0.
    if (name == "Horizontal")
        return (held(key::RightArrow, 'd') ? 1.0f : 0.0f) - (held(key::LeftArrow, 'a') ? 1.0f : 0.0f);
    if (name == "Vertical")
        return (held(key::UpArrow, 'w') ? 1.0f : 0.0f) - (held(key::DownArrow, 's') ? 1.0f : 0.0f);
    return 0;
}

void PlayerMove3D::update() {
    const float h = inputAxis("Horizontal"), v = inputAxis("Vertical");
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    t.setLocalRotation(t.localRotation() * engine::Quaternion::euler(0, h * dt * 150, 0));
    // The forward axis is read after the turn above, so the step follows the new heading.
    t.setPosition(t.position() + t.forward() * (v * dt * 5));
    if (Animator* a = anim.get()) a->setBool("Walking", v != 0);
}
