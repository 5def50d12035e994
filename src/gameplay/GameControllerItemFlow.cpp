#include "frontend/MenuSupport.h"
#include "gameplay/GameController.h"
#include "items/Inventory.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

void GameController::registerItemFlowOperations() {
    using engine::OpArg;
    registerOperation("InventoryFullDialoug", [this](const OpArg&) { InventoryFullDialoug(); });
    registerOperation("UpdateInventoryUser", [this](const OpArg&) { UpdateInventoryUser(); });
    registerOperation("SaveInventoryData", [this](const OpArg&) { SaveInventoryData(); });
    registerOperation("ReturnInventoryData", [this](const OpArg&) { ReturnInventoryData(); });
    registerOperation("HandleConsumeItems",
                      [this](const OpArg& arg) { HandleConsumeItems(engine::opArgText(arg)); });
    registerOperation("SplitItems", [this](const OpArg& arg) { SplitItems(engine::opArgText(arg)); });
    registerOperation("DropItemFromInventory", [this](const OpArg&) { DropItemFromInventory(); });
    registerOperation("AutoPickItemHandler", [this](const OpArg&) { AutoPickItemHandler(); });
    registerOperation("PickupItemOnGround", [this](const OpArg&) { PickupItemOnGround(); });
    registerOperation("BagPackIncrease", [this](const OpArg&) { BagPackIncrease(); });
    registerOperation("BagIncreaseSett", [this](const OpArg&) { startRoutine(BagIncreaseSett()); });
    registerOperation("ActiveInventoryDlg", [this](const OpArg&) { ActiveInventoryDlg(); });
    registerOperation("ItemDetailOnClick",
                      [this](const OpArg& arg) { ItemDetailOnClick(engine::opArgInt(arg)); });
}

void GameController::additeminventory(int itemid, int itemvalue) {
    Inventory* inventory = _inventory.get();
    if (!inventory) {
        engine::Log::warning("GameController: no main inventory; " + std::to_string(itemvalue) + " of item " +
                             std::to_string(itemid) + " not added");
        return;
    }
    if (!itemDatabase || !itemDatabase->getItemByID(itemid)) {
        engine::Log::warning("GameController: unknown item id " + std::to_string(itemid) + "; nothing added");
        return;
    }
    if (itemvalue < 1) {
        engine::Log::warning("GameController: " + std::to_string(itemvalue) + " of item " +
                             std::to_string(itemid) + " is no amount to add");
        return;
    }
    if (inventory->checkIfItemAllreadyExist(itemid, itemvalue)) {
        inventory->updateDataBaseStroage();
        return;
    }
    if (static_cast<int>(inventory->ItemsInInventory.size()) >= inventory->width * inventory->height) {
        InventoryFullDialoug();
        return;
    }
    inventory->addItemToInventory(itemid, itemvalue);
    inventory->updateItemList();
    inventory->stackableSettings();
}

void GameController::InventoryFullDialoug() {
    Custome_Notification_Pannel("ALERT", "InventoryFull....!");
}

// The picking up, eating, splitting, dropping and the large backpack arrive with the item-flow
// work; until then these do nothing.

void GameController::additeminventoryforPickup(const std::shared_ptr<Item>&, engine::GameObject*) {}

void GameController::UpdateInventoryUser() {}

void GameController::SaveInventoryData() {}

void GameController::ReturnInventoryData() {}

void GameController::HandleConsumeItems(const std::string&) {}

void GameController::SplitItems(const std::string&) {}

void GameController::AddSplitItem(int, int) {}

void GameController::DropItemFromInventory() {}

void GameController::AutoPickItemHandler() {}

void GameController::PickupItemOnGround() {}

void GameController::BagPackIncrease() {}

engine::Routine GameController::BagIncreaseSett() {
    co_return;
}

void GameController::ActiveInventoryDlg() {}

void GameController::ItemDetailOnClick(int) {}
