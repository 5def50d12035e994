/*
 * Lets the player drag a panel by a handle that is its child. awake() finds the panel and its
 * canvas, a press records where the panel was gripped, and each drag event places the panel from
 * that grip.
 */
#include "interaction/DragInventory.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

void DragInventory::awake() {
    engine::GameObject* panel = gameObject()->parentObject();
    engine::Canvas* canvas = panel ? panel->getComponentInParent<engine::Canvas>() : nullptr;
    // Both references are set together or not at all, and onDrag does nothing without them.
    if (!canvas) return;
    canvasRectTransform = &canvas->rectTransform();
    panelRectTransform = &engine::RectTransform::of(*panel);
}

void DragInventory::onPointerDown(engine::PointerEventData& data) {
    engine::Vector2 local;
    if (engine::RectTransform::screenPointToLocalPointInRectangle(panelRectTransform.get(), data.position,
                                                                  data.pressEventCamera(), local))
        pointerOffset = local;
}

void DragInventory::onDrag(engine::PointerEventData& data) {
    engine::RectTransform* panel = panelRectTransform.get();
    engine::RectTransform* canvas = canvasRectTransform.get();
    if (!panel || !canvas) return;
    engine::Vector2 local;
    if (!engine::RectTransform::screenPointToLocalPointInRectangle(canvas, data.position,
                                                                   data.pressEventCamera(), local))
        return;
    // Once the pointer leaves the canvas the panel stays at its last position.
    if (!canvas->rect().contains(local)) return;
    // Subtracting the grip keeps the same point under the pointer: a grip of (30, 10) and a
    // pointer at (200, 100) put the panel at (170, 90).
    panel->setLocalPosition({local.x - pointerOffset.x, local.y - pointerOffset.y, 0});
}
