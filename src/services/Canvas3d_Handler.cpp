/*
 * Each update projects the anchor point through the main camera, moves the widget there and picks
 * its scale from the sign of the depth.
 */
#include "services/Canvas3d_Handler.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Camera.h"

engine::Vector3 Canvas3d_Handler::anchorPoint() const {
    const engine::Transform& over = target ? target->transform() : *transform().root();
    return over.position() + engine::Vector3::up() * showHeight;
}

void Canvas3d_Handler::update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    newPosi = camera->worldToScreenPoint(anchorPoint());
    transform().setPosition(newPosi);
    // A depth of exactly 0 leaves the scale as it was.
    if (newPosi.z < 0)
        transform().setLocalScale(engine::Vector3::zero());
    else if (newPosi.z > 0)
        transform().setLocalScale(engine::Vector3::one());
}
