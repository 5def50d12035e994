#include "content/InventoryTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

// The holder of an item view while it is dragged: covers its canvas and draws above every panel.
engine::Prefab draggingItemTemplate() {
    return {"DraggingItem", [](engine::GameObject& holder) {
                holder.setTag("DraggingItem");
                auto& rect = engine::RectTransform::of(holder);
                rect.setAnchors({0, 0}, {1, 1});
                rect.setSizeDelta({0, 0});
                auto* canvas = holder.addComponent<engine::Canvas>();
                canvas->overrideSorting = true;
                canvas->sortingOrder = 100;
                holder.addComponent<engine::CanvasGroup>()->blocksRaycasts = false;
            }};
}
