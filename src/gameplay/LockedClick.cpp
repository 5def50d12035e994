#include "gameplay/LockedClick.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

void LockedClick::onPointerClick(engine::PointerEventData& data) {
    if (data.button != engine::PointerButton::Primary) return;
    const engine::Button* button = getComponent<engine::Button>();
    // Locked is the button's own state; a panel that takes no clicks at all answers none.
    if (button && !button->interactable() && engine::CanvasGroup::allowsInteraction(gameObject()))
        onLockedClick.invoke();
}
