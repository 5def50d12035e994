#include "frontend/MenuSupport.h"
#include "gameplay/GameController.h"

// The recipe panel and the crafting decision arrive with the crafting work; until then their
// buttons are bound and do nothing.

void GameController::registerCraftingOperations() {
    using engine::OpArg;
    registerOperation("CraftPanelActive", [this](const OpArg&) { CraftPanelActive(); });
    registerOperation("CraftPanelDisable", [this](const OpArg&) { CraftPanelDisable(); });
    registerOperation("CraftItemDesicion",
                      [this](const OpArg& arg) { CraftItemDesicion(engine::opArgText(arg)); });
    registerOperation("CalculateMultipleItems", [this](const OpArg&) { CalculateMultipleItems(); });
    registerOperation("MultipleCraftItems",
                      [this](const OpArg& arg) { MultipleCraftItems(engine::opArgText(arg)); });
    registerOperation("CraftingItems", [this](const OpArg&) { CraftingItems(); });
    registerOperation("Craft_Action_doing", [this](const OpArg&) { Craft_Action_doing(); });
    registerOperation("CraftButtonFill", [this](const OpArg&) { startRoutine(CraftButtonFill()); });
    registerOperation("craftitemActiveButton",
                      [this](const OpArg& arg) { craftitemActiveButton(engine::opArgInt(arg)); });
    registerOperation("Custome_Notification_Pannel2",
                      [this](const OpArg& arg) { Custome_Notification_Pannel2(engine::opArgText(arg)); });
    registerOperation("ErrorDlg", [this](const OpArg&) { ErrorDlg(); });
}

void GameController::CraftPanelActive() {}

void GameController::CraftPanelDisable() {}

void GameController::CraftItemDesicion(const std::string&) {}

void GameController::CalculateMultipleItems() {}

void GameController::MultipleCraftItems(const std::string&) {}

void GameController::CraftingItems() {}

void GameController::Craft_Action_doing() {}

engine::Routine GameController::CraftButtonFill() {
    co_return;
}

void GameController::craftitemActiveButton(int) {}

void GameController::Custome_Notification_Pannel(const std::string& Title, const std::string& Descripation) {
    setShown(ItemCraftNotificationdlg, true);
    if (NotifcationText) NotifcationText->text = Descripation;
    if (NotifcationTitleText) NotifcationTitleText->text = Title;
    invoke("ErrorDlg", 2.0f);
}

void GameController::Custome_Notification_Pannel2(const std::string& Descripation) {
    setShown(Tanning_Fire_Pannel_Noti, true);
    if (Tanning_Fire_TextDes) Tanning_Fire_TextDes->text = Descripation;
    invoke("ErrorDlg", 2.0f);
}

void GameController::ErrorDlg() {
    setShown(ItemCraftNotificationdlg, false);
    setShown(Tanning_Fire_Pannel_Noti, false);
}
