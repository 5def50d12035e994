/*
 * Ties the inventory templates to resource paths and gives GroundDrop the function that spawns a
 * dropped item. The templates find one another by these paths, so a path changed here must change
 * where it is loaded too.
 */
#include "content/InventoryTemplates.h"

#include <memory>

#include "content/island/IslandTerrain.h"
#include "items/GroundDrop.h"
#include "platform/data/Resources.h"
#include "stations/PickUpItem.h"

namespace {

// The function pointer is captured by value, so the loader can run long after this call; the
// prefab is made only then.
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
    // A dropped item lies on the ground under where it is let go (on the water over the sea).
    GroundDrop::spawn = [](std::shared_ptr<Item> item, engine::Vector3 position) {
        return PickUpItem::spawn(std::move(item),
                                 {position.x, island::restingHeight(position.x, position.z), position.z});
    };
}
