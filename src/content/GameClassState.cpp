/*
 * Calls the static resetClassState() of one game class after another, and of the engine's minimap
 * at the end. It keeps no state and no list of its own: which values are reset, and to what, is up
 * to each class.
 */
#include "content/GameClassState.h"

#include "ads/AdsController.h"
#include "frontend/MainMenuController.h"
#include "gameplay/EndPointsController.h"
#include "gameplay/GameController.h"
#include "interaction/ConsumeItem.h"
#include "items/EquipmentSystem.h"
#include "items/InventoryScene.h"
#include "items/ItemOnObject.h"
#include "items/StorageInventory.h"
#include "persistence/DataStorage.h"
#include "platform/packages/minimap/Minimap.h"
#include "services/CoroutineHandler.h"
#include "services/SoundManager.h"
#include "stations/FireCampHandler.h"
#include "stations/RandomChestLootSystem.h"
#include "stations/RandomLootSystem.h"
#include "stations/TanningRackHandler.h"
#include "world/BloodScreenEffect.h"
#include "world/LookAtEnemy.h"

// Static values outlive the scene's objects. A class that gains such state needs its call in this
// list, or the next run in the same process starts with what the last one left.
void resetGameClassState() {
    DataStorage::resetClassState();
    MainMenuController::resetClassState();
    SoundManager::resetClassState();
    CoroutineHandler::resetClassState();
    StorageInventory::resetClassState();
    ItemOnObject::resetClassState();
    EquipmentSystem::resetClassState();
    InventoryScene::resetClassState();
    AdsController::resetClassState();
    GameController::resetClassState();
    EndPointsController::resetClassState();
    ConsumeItem::resetClassState();
    FireCampHandler::resetClassState();
    TanningRackHandler::resetClassState();
    RandomLootSystem::resetClassState();
    RandomChestLootSystem::resetClassState();
    LookAtEnemy::resetClassState();
    BloodScreenEffect::resetClassState();
    engine::Minimap::resetClassState();
}
