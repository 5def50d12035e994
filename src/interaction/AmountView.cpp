/*
 * Copies the record's current amount into the text on every update and hands the same record to
 * the ConsumeItem beside it; without a record, nothing changes.
 */
#include "interaction/AmountView.h"

#include <string>

#include "interaction/ConsumeItem.h"
#include "items/PanelLayout.h"
#include "platform/core/GameObject.h"

void AmountView::start() {
    if (engine::GameObject* amount = panel_layout::amount(gameObject()))
        text = amount->getComponent<engine::Text>();
    update();
}
void AmountView::update() {
    if (!item) return;
    if (engine::Text* amount = text.get()) amount->text = std::to_string(item->itemValue);
    if (auto* consume = getComponent<ConsumeItem>()) consume->item = item;
}
