/*
 * Pins down that engine::resetClassWideState() puts a list of static values, spread over the
 * game's classes, back to what they are when the process starts. Each row of the table pairs a
 * step that moves a value away with a check that reads it. The loop takes every row through the
 * same sequence: move the value, confirm that the check fails, reset, confirm that it holds. One
 * engine serves the entire table, so each row starts from the state that the previous reset left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "frontend/MainMenuController.h"
#include "gameplay/EndPointsController.h"
#include "gameplay/GameController.h"
#include "interaction/ConsumeItem.h"
#include "items/EquipmentSystem.h"
#include "items/InventoryScene.h"
#include "items/ItemDataBaseList.h"
#include "items/ItemOnObject.h"
#include "items/StorageInventory.h"
#include "persistence/DataStorage.h"
#include "platform/core/ClassWide.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/packages/minimap/Minimap.h"
#include "stations/FireCampHandler.h"
#include "stations/RandomChestLootSystem.h"
#include "stations/RandomLootSystem.h"
#include "stations/TanningRackHandler.h"
#include "world/BloodScreenEffect.h"
#include "world/LookAtEnemy.h"

namespace {

using engine::GameObject;

// One class-wide value: how a run leaves it, and whether it reads as at process start.
struct Case {
    std::string name;
    std::function<void()> leave;
    // Returns true for the start value, whichever way round that is: some flags start true, so
    // their leave step writes false.
    std::function<bool()> atStart;
};

TEST(GameClassStateTest, EveryClassWideValueLeftByARunIsBackAtItsStart) {
    engine::Engine engine;
    // A row may cover two values that belong together, as the campfire row does; its check then
    // demands both. The data store row reads the instance field directly, because Instance() is
    // the very call that fills it.
    const std::vector<Case> cases = {
        {"save slot", [] { MainMenuController::slotvalue = 3; },
         []() -> bool { return MainMenuController::slotvalue == 0; }},
        {"apple count", [] { MissionState::AppleCount = 4; },
         []() -> bool { return MissionState::AppleCount == 0; }},
        {"mission tree count", [] { MissionState::MissionCountTree = 2; },
         []() -> bool { return MissionState::MissionCountTree == 0; }},
        {"daily reward flag", [] { GameController::dailyrewardflg = false; },
         []() -> bool { return GameController::dailyrewardflg; }},
        {"pick-up increase flag", [] { GameController::PickUpIncreaseflag = true; },
         []() -> bool { return !GameController::PickUpIncreaseflag; }},
        {"live game controller",
         [] {
             // Written straight to the static, so the row does not depend on the controller
             // registering itself.
             GameController::_instance = GameObject::create("GameController")->addComponent<GameController>();
         },
         []() -> bool { return GameController::_instance.get() == nullptr; }},
        {"tutorial scene end", [] { EndPointsController::tutorialscenefor = true; },
         []() -> bool { return !EndPointsController::tutorialscenefor; }},
        {"storage flag", [] { StorageInventory::storageflag = false; },
         []() -> bool { return StorageInventory::storageflag; }},
        {"item view pressed last", [] { ItemOnObject::lastPressed = std::make_shared<Item>(); },
         []() -> bool { return ItemOnObject::lastPressed == nullptr; }},
        {"current equipment panel",
         [] { EquipmentSystem::current = GameObject::create("Equipment")->addComponent<EquipmentSystem>(); },
         []() -> bool { return EquipmentSystem::current.get() == nullptr; }},
        {"inventory scene source", [] { InventoryScene::source = [] { return InventoryScene{}; }; },
         []() -> bool { return !InventoryScene::source; }},
        {"ad message", [] { AdsController::OutputMessage("shown"); },
         []() -> bool { return AdsController::outputMessage.empty(); }},
        {"main inventory found last", [] { ConsumeItem::mainInventory = GameObject::create("Main"); },
         []() -> bool { return ConsumeItem::mainInventory.get() == nullptr; }},
        {"campfire flags", [] { FireCampHandler::flag = FireCampHandler::Buttonflag = false; },
         []() -> bool { return FireCampHandler::flag && FireCampHandler::Buttonflag; }},
        {"tanning rack flags", [] { TanningRackHandler::flag = TanningRackHandler::Buttonflag = false; },
         []() -> bool { return TanningRackHandler::flag && TanningRackHandler::Buttonflag; }},
        {"ground loot database",
         [] { RandomLootSystem::inventoryItemList = std::make_shared<ItemDataBaseList>(); },
         []() -> bool { return RandomLootSystem::inventoryItemList == nullptr; }},
        {"chest loot database",
         [] { RandomChestLootSystem::inventoryItemList = std::make_shared<ItemDataBaseList>(); },
         []() -> bool { return RandomChestLootSystem::inventoryItemList == nullptr; }},
        {"arm on target", [] { LookAtEnemy::canShoot = true; },
         []() -> bool { return !LookAtEnemy::canShoot; }},
        {"blood on screen", [] { BloodScreenEffect::ChangeBloodAmount(0.5f); },
         [] {
             // ChangeBloodAmount(0.5f) has to move at least one of the two amounts to get past the
             // guard in the loop, while the reset has to bring both to zero.
             return BloodScreenEffect::ms_BloodAmount == 0 &&
                    BloodScreenEffect::ms_BloodFadeTargetAmount == 0;
         }},
        {"map tutorial flag", [] { engine::Minimap::setTutorialFlag(false); },
         []() -> bool { return engine::Minimap::tutorialFlag(); }},
        {"running data store", [] { DataStorage::Instance(); },
         []() -> bool { return DataStorage::instance.get() == nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        // Without this guard a row whose step happened to write the start value would pass even if
        // the reset did nothing. It stops the test, whereas a failed reset below is only recorded
        // and the remaining rows still run.
        ASSERT_FALSE(c.atStart()) << "the case does not move the value off its start";
        // Called once per row rather than once at the end, so a failure belongs to the row named
        // in the trace.
        engine::resetClassWideState();
        EXPECT_TRUE(c.atStart());
    }
}

}  // namespace
