/*
 * Steps the index of the shown craft result, CraftResultSlot::temp, back or forth over the grid's
 * possibleItems when an arrow is pressed; a press does nothing unless bind finds both components.
 */
#include "interaction/ResultPaging.h"

#include <algorithm>

#include "interaction/CraftResultSlot.h"
#include "items/CraftGrid.h"
#include "items/PanelLayout.h"
#include "platform/core/GameObject.h"

namespace {

// Finds the craft panel (the button's parent) and its result slot on the first press.
bool bind(engine::Component& button, engine::Ref<CraftGrid>& craft, engine::Ref<CraftResultSlot>& result) {
    if (!craft || !result) {
        engine::GameObject* panel = button.gameObject()->parentObject();
        if (!panel) return false;
        craft = panel->getComponent<CraftGrid>();
        engine::GameObject* slot = panel_layout::craftResultSlot(panel);
        result = slot ? slot->getComponent<CraftResultSlot>() : nullptr;
    }
    return craft && result;
}

}  // namespace

void LeftClick::onPointerDown(engine::PointerEventData&) {
    if (!bind(*this, craftSystem, resultScript)) return;
    const int n = static_cast<int>(craftSystem->possibleItems.size());
    int& shown = resultScript->temp;
    // With three results the index runs 2, 1, 0 and back to 2; with one or none it becomes 0.
    shown = n > 1 && shown > 0 ? shown - 1 : std::max(0, n - 1);
}

void RightClick::onPointerDown(engine::PointerEventData&) {
    if (!bind(*this, craftSystem, resultScript)) return;
    const int n = static_cast<int>(craftSystem->possibleItems.size());
    int& shown = resultScript->temp;
    // An index left beyond the end of a shortened list also returns to 0, as does any index when
    // the list is empty.
    shown = shown < n - 1 ? shown + 1 : 0;
}
