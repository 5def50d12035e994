#include "content/GameContent.h"

#include "ads/AdsConfig.h"
#include "content/InventoryTemplates.h"
#include "content/SceneList.h"
#include "content/scenes/GamePlayScenes.h"
#include "content/scenes/MenuPictures.h"
#include "content/stations/StationContent.h"
#include "gameplay/GameController.h"
#include "items/CraftSystem.h"
#include "items/InventoryReadout.h"
#include "items/ItemResources.h"
#include "platform/core/GameObject.h"
#include "platform/packages/ads/HouseAds.h"
#include "platform/packages/device/Device.h"
#include "stations/ProcessingStation.h"

void registerGameContent(const DeviceSettings& device) {
    engine::Device::setOnline(device.online);
    engine::Device::setApiLevel(device.apiLevel);
    engine::Device::setSystemMemoryMb(device.memoryMb);
    engine::HouseAds::setReady(device.adsReady);
    registerItemResources();
    registerAdsResources();
    registerInventoryTemplates();
    stations_content::registerStationTemplates();
    registerGamePlayPictures();
    registerMenuPictures();
    registerSceneList();
}

void runPendingSavesBeforeExit() {
    // Items left lying in a craft grid go back into the backpack, so its record keeps them.
    for (CraftSystem* grid : engine::GameObject::findObjectsOfType<CraftSystem>(true))
        grid->backToInventory();
    if (GameController* controller = GameController::_instance.get()) controller->finishPendingWrites();
    ProcessingStation::finishPendingWrites();
    finishPendingInventoryWrites();
}
