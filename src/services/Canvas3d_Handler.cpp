/*
 * Each update projects a point above the root object onto the screen and moves this widget there.
 */
#include "services/Canvas3d_Handler.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"

void Canvas3d_Handler::update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 above = transform().root()->position() + engine::Vector3::up() * showHeight;
    newPosi = camera->worldToScreenPoint(above);
    transform().setPosition(newPosi);
    // Zero scale hides the widget and a later update restores it; a depth of exactly 0 keeps the
    // previous scale.
    if (newPosi.z < 0)
        transform().setLocalScale(engine::Vector3::zero());
    else if (newPosi.z > 0)
        transform().setLocalScale(engine::Vector3::one());
}
