#include "content/InventoryTemplates.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// A grid cell: tagged "Slot", empty until an item view becomes its child.
engine::Prefab slotTemplate() {
    return {"Slot - Inventory", [](engine::GameObject& slot) {
                slot.setTag("Slot");
                engine::RectTransform::of(slot).setSizeDelta({50, 50});
                slot.addComponent<engine::Image>()->color = {0.35f, 0.3f, 0.25f, 0.9f};
            }};
}
