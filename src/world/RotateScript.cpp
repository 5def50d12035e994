/*
 * Composes a fixed local turn per frame, independent of delta time.
 */
#include "world/RotateScript.h"

#include "platform/core/GameObject.h"

void RotateScript::update() {
    engine::Transform& t = transform();
    t.setLocalRotation(t.localRotation() * engine::Quaternion::euler(0, 0, -5));
}
