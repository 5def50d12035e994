/*
 * Creates a child object with a world-space canvas, sizes it in canvas units and scales it down to
 * world size.
 */
#include "content/stations/WorldCanvas.h"

#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace stations_content {

engine::GameObject* worldCanvas(const std::string& name, engine::GameObject& parent,
                                engine::Vector3 localPosition, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::create(name, &parent.transform());
    auto* canvas = object->addComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    // The camera is looked up once, here, so it must already exist with its tag; otherwise
    // worldCamera keeps its default.
    if (engine::GameObject* camera = engine::GameObject::findWithTag("MainCamera"))
        canvas->worldCamera = camera->getComponent<engine::Camera>();
    engine::RectTransform::of(*object).setSizeDelta(size);
    object->transform().setLocalPosition(localPosition);
    // At this scale a canvas 120 units wide measures 1.2 world units under an unscaled parent.
    object->transform().setLocalScale({0.01f, 0.01f, 0.01f});
    return object;
}

}  // namespace stations_content
