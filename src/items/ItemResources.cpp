/*
 * Ties five resource names to their JSON files and the types they are read into.
 */
#include "items/ItemResources.h"

#include "items/BlueprintDatabase.h"
#include "items/KeyBindings.h"
#include "items/ItemDataBaseList.h"
#include "platform/data/JsonResource.h"

// The registrations sit in the initializer of a function-local static, which the language runs
// once, even when first calls overlap; later calls find it done.
void registerItemResources() {
    static const bool registered = [] {
        engine::registerJsonResource<ItemDataBaseList>("ItemDatabase", "items/ItemDatabase.json");
        engine::registerJsonResource<ItemDataBaseList>("InventoryStorage", "items/InventoryStorage.json");
        engine::registerJsonResource<ItemDataBaseList>("PlayerStorage", "items/PlayerStorage.json");
        engine::registerJsonResource<BlueprintDatabase>("BlueprintDatabase", "items/BlueprintDatabase.json");
        engine::registerJsonResource<KeyBindings>("InputManager", "items/InputManager.json");
        return true;
    }();
    (void)registered;
}
