/*
 * Removes the twin before consumeIt runs, and just for a maxStack of exactly 1; a view without a
 * record is left alone.
 */
#include "interaction/HotbarAction.h"

#include "interaction/ConsumeItem.h"
#include "interaction/ItemViews.h"
#include "platform/core/GameObject.h"

void useHotbarView(engine::GameObject& view) {
    const auto item = itemviews::itemOfView(&view);
    if (!item) return;
    if (item->maxStack == 1) itemviews::destroyTwin(&view);
    if (auto* consume = view.getComponent<ConsumeItem>()) consume->consumeIt();
}
