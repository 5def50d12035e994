/*
 * Creates the two kinds of canvas the stations use, one standing in the world and one on the
 * screen but carried by an object, and ties a screen widget to a point above an anchor.
 */
#include "content/stations/WorldCanvas.h"

#include "content/scenes/GamePlayLayout.h"
#include "content/scenes/UiKit.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "services/Canvas3d_Handler.h"

namespace stations_content {

engine::GameObject* worldCanvas(const std::string& name, engine::GameObject& parent,
                                engine::Vector3 localPosition, engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::create(name, &parent.transform());
    auto* canvas = object->addComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    // Without a tagged camera the canvas is still made, with worldCamera left as it was.
    if (engine::GameObject* camera = engine::GameObject::findWithTag("MainCamera"))
        canvas->worldCamera = camera->getComponent<engine::Camera>();
    engine::RectTransform::of(*object).setSizeDelta(size);
    object->transform().setLocalPosition(localPosition);
    // At this scale a bar of 120 by 16 canvas units measures 1.2 by 0.16 world units under an
    // unscaled parent.
    object->transform().setLocalScale({0.01f, 0.01f, 0.01f});
    return object;
}

engine::GameObject* screenCanvasOn(const std::string& name, engine::GameObject& parent) {
    // Under the interface's canvas (order 0), so that panels and dialogs cover it.
    engine::GameObject* object = ui_kit::canvas(name, GamePlayLayout{}, -1);
    // The canvas joins the parent's hierarchy, so it is switched off together with the parent.
    object->transform().setParent(&parent.transform(), false);
    return object;
}

void keepOver(engine::GameObject& widget, engine::GameObject& anchor, float height) {
    auto* handler = widget.addComponent<Canvas3d_Handler>();
    handler->target = &anchor;
    handler->showHeight = height;
}

}  // namespace stations_content
