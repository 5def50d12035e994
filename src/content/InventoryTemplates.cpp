#include "content/InventoryTemplates.h"

#include <memory>

#include "platform/data/Resources.h"

namespace {

void registerTemplate(const char* path, engine::Prefab (*make)()) {
    engine::Resources::registerLoader<engine::Prefab>(
        path, [make] { return std::make_shared<engine::Prefab>(make()); });
}

}  // namespace

void registerInventoryTemplates() {
    registerTemplate("Prefabs/Canvas - Inventory", canvasWithPanelTemplate);
    registerTemplate("Prefabs/Slot - Inventory", slotTemplate);
    registerTemplate("Prefabs/Slots - Inventory", slotContainerTemplate);
    registerTemplate("Prefabs/Item", itemViewTemplate);
    registerTemplate("Prefabs/DraggingItem", draggingItemTemplate);
    registerTemplate("Prefabs/Panel - Inventory", inventoryPanelTemplate);
}
