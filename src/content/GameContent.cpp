#include "content/GameContent.h"

#include "content/InventoryTemplates.h"
#include "content/SceneList.h"
#include "items/InventoryReadout.h"
#include "items/ItemResources.h"

void registerGameContent(const DeviceSettings& device) {
    (void)device;
    registerItemResources();
    registerInventoryTemplates();
    registerSceneList();
}

void runPendingSavesBeforeExit() {
    finishPendingInventoryWrites();
}
