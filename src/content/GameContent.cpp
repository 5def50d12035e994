#include "content/GameContent.h"

#include <string>

#include "ads/AdsConfig.h"
#include "content/InventoryTemplates.h"
#include "content/SceneList.h"
#include "content/models/ItemModels.h"
#include "content/scenes/GamePlayScenes.h"
#include "content/scenes/HudPictures.h"
#include "content/scenes/MenuPictures.h"
#include "content/stations/StationContent.h"
#include "gameplay/BackpackSupplies.h"
#include "gameplay/WorldObjects.h"
#include "items/CraftGrid.h"
#include "items/Inventory.h"
#include "items/InventoryReadout.h"
#include "items/ItemOnObject.h"
#include "items/ItemResources.h"
#include "items/StorageInventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/packages/ads/HouseAds.h"
#include "platform/packages/device/Device.h"

void registerGameContent(const DeviceSettings& device) {
    engine::Device::setOnline(device.online);
    engine::Device::setApiLevel(device.apiLevel);
    engine::Device::setSystemMemoryMb(device.memoryMb);
    engine::HouseAds::setReady(device.adsReady);
    registerItemResources();
    registerAdsResources();
    registerInventoryTemplates();
    models::registerItemModels();
    stations_content::registerStationTemplates();
    registerGamePlayPictures();
    registerMenuPictures();
    hud_pictures::registerHudPictures();
    registerSceneList();
}

namespace {

// The built storage box of the running game scene, once it has read its record; nullptr otherwise.
StorageInventory* builtStorageBox() {
    WorldObjects* world = engine::activeScenePart<WorldObjects>();
    engine::GameObject* box = world ? world->StorageBox.get() : nullptr;
    auto* storage = box && box->activeInHierarchy() ? box->getComponent<StorageInventory>() : nullptr;
    return storage && storage->started() ? storage : nullptr;
}

// Items lying in a craft grid go back into the backpack; what a full backpack cannot take goes into
// the storage box, so the records keep every one of them.
void emptyCraftGrid(CraftGrid& grid) {
    if (grid.itemsInGrid().empty()) return;
    grid.backToInventory();
    grid.ListWithItem();
    for (size_t i = 0; i < grid.itemInCraftSystem.size(); ++i) {
        Item& item = *grid.itemInCraftSystem[i];
        StorageInventory* box = builtStorageBox();
        const int left = box ? box->addItemToStorage(item.itemID, item.itemValue) : item.itemValue;
        if (left > 0) {
            engine::Log::error("no room in the backpack or the storage box for " + std::to_string(left) +
                               " of " + item.itemName +
                               " from the craft grid; they stay in the backpack's record");
            item.itemValue = left;
            continue;
        }
        if (engine::GameObject* view = grid.itemInCraftSystemGameObject[i].get()) {
            view->transform().setParent(nullptr, false);
            engine::GameObject::destroy(view);
        }
    }
    grid.itemInCraftSystem.clear();
    grid.itemInCraftSystemGameObject.clear();
    // The record last written still holds what has just gone into the storage box.
    if (Inventory* backpack = CraftGrid::playerBackpack()) backpack->rewriteRecord();
}

}  // namespace

void runPendingSaves() {
    for (CraftGrid* grid : engine::GameObject::findObjectsOfType<CraftGrid>(true)) emptyCraftGrid(*grid);
    if (BackpackSupplies* backpack = engine::activeScenePart<BackpackSupplies>())
        backpack->finishPendingWrite();
    finishPendingInventoryWrites();
}
