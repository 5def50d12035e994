/*
 * Publishes the scene's game controller through the shared _instance and makes its operations and
 * object fields reachable by name. The intro boat and the end points go through _instance to
 * change the scene, and they test it for null because it is empty when no controller exists.
 */
#include "gameplay/GameController.h"

#include "items/Inventory.h"
#include "platform/core/GameObject.h"

GameController::GameController() {
    _instance = this;
    registerMissionOperations();
    registerSceneFlowOperations();
    // The callbacks read the references when called, so objects assigned after construction are
    // found too.
    registerObjectField("InventoryPannel",
                        [this] { return std::vector<engine::GameObject*>{InventoryPannel.get()}; });
    registerObjectField("StorageBox", [this] { return std::vector<engine::GameObject*>{StorageBox.get()}; });
    registerObjectField("PlayerObj", [this] { return std::vector<engine::GameObject*>{PlayerObj.get()}; });
    registerObjectField("Inventories", [this] {
        std::vector<engine::GameObject*> out;
        // An unset panel still adds a null entry, so positions in the result match those in
        // Inventories.
        for (const auto& panel : Inventories) out.push_back(panel.get());
        return out;
    });
    registerObjectField("TaskDoneDlg",
                        [this] { return std::vector<engine::GameObject*>{TaskDoneDlg.get()}; });
    registerObjectField("HelpDialoug",
                        [this] { return std::vector<engine::GameObject*>{HelpDialoug.get()}; });
    registerObjectField("Buttons_ICIPannel",
                        [this] { return std::vector<engine::GameObject*>{Buttons_ICIPannel.get()}; });
    registerObjectField("SplitItem_Button",
                        [this] { return std::vector<engine::GameObject*>{SplitItem_Button.get()}; });
    registerObjectField("DropItem_Button",
                        [this] { return std::vector<engine::GameObject*>{DropItem_Button.get()}; });
}

GameController::~GameController() {
    // A newer controller may have taken over _instance before this one is destroyed; clearing it
    // without the test would drop the live one.
    if (_instance.get() == this) _instance.reset();
}
