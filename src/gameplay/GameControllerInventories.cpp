/*
 * Ties the inventory classes to the controller without their having to know it. The controller
 * supplies a function that describes the scene's panels and buttons, and subscribes to two
 * inventory events. A rebuilt record is checked against the running mission, and a request for
 * help shows an item's hint once. connectInventories and disconnectInventories belong together,
 * since the subscriptions capture this.
 */
#include <map>
#include <string>

#include "gameplay/FoodHandIn.h"
#include "gameplay/GameController.h"
#include "gameplay/SceneLayout.h"
#include "items/Inventory.h"
#include "items/InventoryScene.h"
#include "items/StorageInventory.h"
#include "persistence/PrefKeys.h"
#include "persistence/SlotKeys.h"
#include "platform/core/GameObject.h"
#include "platform/data/PreferenceStore.h"

void GameController::connectInventories() {
    InventoryScene::source = [] {
        InventoryScene scene;
        // Looked up at each call instead of captured, so the source follows a change of
        // controller. With none alive it returns an empty scene.
        GameController* c = _instance.get();
        if (!c) return scene;
        scene.mainPanel = c->backpack().InventoryPannel;
        if (engine::GameObject* box = c->world().StorageBox.get())
            if (auto* storage = box->getComponent<StorageInventory>())
                scene.storagePanel = storage->inventory;
        scene.actionBar = c->backpack().Buttons_ICIPannel;
        scene.splitButton = c->backpack().SplitItem_Button;
        scene.dropButton = c->backpack().DropItem_Button;
        scene.player = c->player().PlayerObj;
        return scene;
    };
    recordRebuiltSubscription_ = Inventory::RecordRebuilt.add(
        [this](Inventory& panel, const std::vector<std::shared_ptr<Item>>& items) {
            // A controller that is no longer the live instance may still be subscribed; it must
            // not judge missions as well.
            if (_instance.get() == this) onInventoryRecordRebuilt(panel, items);
        });
    helpWantedSubscription_ = Inventory::HelpWanted.add([this](const std::string& itemName) {
        if (_instance.get() == this) onHelpWanted(itemName);
    });
}

void GameController::disconnectInventories() {
    Inventory::RecordRebuilt.remove(recordRebuiltSubscription_);
    Inventory::HelpWanted.remove(helpWantedSubscription_);
    // The source reads whichever controller is live; it goes with the last one.
    if (!_instance || _instance.get() == this) InventoryScene::source = nullptr;
}

void GameController::onInventoryRecordRebuilt(Inventory& panel,
                                              const std::vector<std::shared_ptr<Item>>& rebuilt) {
    // A hand-in below writes the record again, which refills the list it was given.
    const std::vector<std::shared_ptr<Item>> items = rebuilt;
    const int mission = runningMission();
    // Missions 7, 18 and 25 count what is held, however it is stacked.
    int32_t applesHeld = 0, leatherHeld = 0, screwsHeld = 0;
    for (const std::shared_ptr<Item>& entry : items) {
        // The entries are dereferenced without a test, so the list must hold no null items.
        const Item& item = *entry;
        if (item.itemName == "Apple") applesHeld += item.itemValue;
        if (item.itemName == "Leather") leatherHeld += item.itemValue;
        if (item.itemName == "Screw") screwsHeld += item.itemValue;
        const FoodHandIn* handIn = foodHandIn(mission);
        if (!handIn || item.itemName != handIn->item) continue;
        // A hand-in takes one stack of its amount or more.
        int32_t& counter = panel.*handIn->tally;
        counter += item.itemValue;
        // Stacks are not added together for a hand-in: if 5 are needed, stacks of 3 and 4 each
        // reset the tally and neither counts.
        if (counter < handIn->amount) {
            counter = 0;
            continue;
        }
        handInFood(*handIn);
    }
    // Totals over stacks decide here: 12 and 8 apples reach the 20 of mission 7.
    if (mission == 7 && applesHeld >= 20) OpenTaskDone();
    if (mission == 18 && leatherHeld >= 5) OpenTaskDone();
    if (mission == 25 && screwsHeld >= 5) {
        if (engine::GameObject* dialog = dialogs_.TaskDoneDlg.get()) {
            if (engine::GameObject* banner = scene_layout::taskDoneBanner(dialog)) banner->setActive(true);
            dialog->setActive(true);
        }
        keys::lastMission.set(25);
    }
}

void GameController::onHelpWanted(const std::string& itemhelp) {
    // No hint appears until PickupItemOnGround has set this flag.
    if (!dailyrewardflg) return;
    static const std::map<std::string, std::string> helpKeys = {
        {"Apple", "AppleHelp"}, {"Coconut", "CoconutHelp"}, {"Fiber", "FiberHelp"},
        {"Metal", "MetalHelp"}, {"Stone", "StoneHelp"},     {"Wood", "WoodHelp"},
    };
    const auto it = helpKeys.find(itemhelp);
    if (it == helpKeys.end()) return;
    // The key is built per slot, so a hint already shown in one slot does not suppress it in
    // another.
    if (engine::Prefs::hasKey(slotKey(it->second))) return;
    DetailTaskHandler(itemhelp);
    engine::Prefs::setString(slotKey(it->second), "Done");
}
