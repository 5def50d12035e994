/*
 * Fills and places one tooltip panel that is found by tag at start and reached by each view
 * through its own references. Entering a view hands over its record, activates the panel and then
 * converts the view's corner from world to screen to canvas space. Leaving the view deactivates
 * the panel again.
 */
#include "interaction/ShowTooltip.h"

#include "interaction/ItemViews.h"
#include "items/Hotbar.h"
#include "items/Tooltip.h"
#include "platform/core/GameObject.h"

void ShowTooltip::start() {
    if (engine::GameObject* panel = engine::GameObject::findWithTag("Tooltip")) {
        tooltip = panel->getComponent<Tooltip>();
        tooltipGameObject = panel;
        tooltipRectTransform = &engine::RectTransform::of(*panel);
    }
    if (engine::GameObject* canvas = engine::GameObject::findWithTag("Canvas"))
        canvasRectTransform = &engine::RectTransform::of(*canvas);
}

void ShowTooltip::onPointerEnter(engine::PointerEventData& data) {
    Tooltip* panel = tooltip.get();
    if (!panel) return;
    item = itemviews::itemOfView(gameObject());
    panel->item = item;
    // Activation comes before placement, so when a later step returns early the tooltip is still
    // shown, at the position it had before.
    panel->activateTooltip();
    engine::RectTransform* canvas = canvasRectTransform.get();
    engine::RectTransform* placed = tooltipRectTransform.get();
    if (!canvas || !placed) return;
    const auto corners = engine::RectTransform::of(*gameObject()).worldCorners();
    const engine::Vector2 screen =
        engine::RectTransform::worldToScreenPoint(data.pressEventCamera(), corners[3]);
    engine::Vector2 local;
    if (!engine::RectTransform::screenPointToLocalPointInRectangle(canvas, screen, data.pressEventCamera(),
                                                                   local))
        return;
    // A corner outside the canvas rectangle leaves the panel unmoved.
    if (!canvas->rect().contains(local)) return;
    engine::GameObject* owner = itemviews::panelOfView(gameObject());
    // With a tooltipHeight of 120, a corner at y 40 puts the panel at 160 in a hotbar and at 40
    // elsewhere.
    const float lift = owner && owner->getComponent<Hotbar>() ? static_cast<float>(panel->tooltipHeight) : 0;
    // The point is in the canvas's space; the panel sits directly under the canvas.
    placed->setLocalPosition({local.x, local.y + lift, 0});
}

void ShowTooltip::onPointerExit(engine::PointerEventData&) {
    if (Tooltip* panel = tooltip.get()) panel->deactivateTooltip();
}
