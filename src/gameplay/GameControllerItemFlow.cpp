/*
 * Moves items into, within and out of the backpack and keeps its saved record in step. Items enter
 * through additeminventory or a ground pick-up; the selected stack can be eaten, deleted, split or
 * dropped. Consuming, deleting and dropping end in UpdateInventoryUser, which rebuilds the record
 * from the panel's slots and passes it to SaveInventoryData. What finds no room is reported back
 * as a count, never silently dropped. BagPackIncrease leads, after a finished video, to
 * wearLargeBackpack, which settles pending writes before it swaps the panel that the other methods
 * work on.
 */
#include <algorithm>

#include "ads/AdsController.h"
#include "gameplay/Consumables.h"
#include "gameplay/GameController.h"
#include "items/CraftGrid.h"
#include "items/GroundDrop.h"
#include "items/Inventory.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "items/PlayerInventory.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/Resources.h"
#include "platform/packages/ads/VideoAds.h"
#include "platform/packages/character/Vitals.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Language.h"
#include "services/MenuSupport.h"
#include "services/SoundManager.h"

namespace {

constexpr engine::Color kManualPickUp = engine::Color::white();
constexpr engine::Color kAutoPickUp{0, 1, 0, 1};

SoundManager* sounds() {
    return SoundManager::Instance();
}

// Hides the backpack panel's item-action areas (children 3 and 4) and the split and drop buttons.
void hideItemActions(const GameController& c) {
    // An area may be null, so each is tested before it is hidden.
    for (engine::GameObject* area : panel_layout::itemActionAreas(c.backpack().InventoryPannel.get()))
        if (area) area->setActive(false);
    c.backpack().hideStackButtons();
}

// Eats or drinks one unit of the selected stack (see applyConsumable) and updates its controls.
void consumeSelected(GameController& c) {
    engine::GameObject* view = c.backpack().selectedView();
    if (!view) {
        engine::Log::warning("GameController: no stack of the backpack is selected; nothing consumed");
        return;
    }
    engine::Vitals* vitals = c.player().playerVitals.get();
    if (!vitals) {
        engine::Log::warning("GameController: the player has no vitals; nothing consumed");
        return;
    }
    // Relies on selectedView giving a view only while a stack is selected, because the item is
    // dereferenced without a test.
    Item& item = *c.backpack()._SplitItemSpecfication;
    const ConsumeResult result = applyConsumable(item.itemName, *vitals);
    // If nothing was used up, the stack keeps its size and no sound is played; the controls below
    // are brought up to date all the same.
    if (result.usedUp) {
        if (SoundManager* sound = sounds()) {
            if (result.sound == ConsumeSound::Eating) sound->EatingSoundfun();
            if (result.sound == ConsumeSound::Drinking) sound->DrinkingSoundfun();
        }
        // The last unit takes the whole view with it, and the item actions have nothing left to
        // act on.
        if (item.itemValue < 2) {
            Inventory::removeView(view);
            hideItemActions(c);
        } else {
            item.itemValue -= 1;
        }
    }
    // A single unit cannot be split, so the button goes; a larger stack shows its new size
    // instead.
    if (item.itemValue < 2) {
        setShown(c.backpack().SplitItem_Button, false);
    } else if (engine::Text* total = c.backpack().Split_totalText.get()) {
        total->text = "/" + std::to_string(item.itemValue);
    }
    // The split amount chosen before must still leave something in the stack.
    if (c.backpack().splitPart > std::max(0, item.itemValue - 1)) {
        // With 5 in the stack and 4 chosen, eating one leaves 4, so the choice drops to 3.
        c.backpack().splitPart = std::max(0, item.itemValue - 1);
        if (engine::Text* amount = c.backpack().Split_additionText.get())
            amount->text = std::to_string(c.backpack().splitPart);
    }
}

}  // namespace

// ---- items coming in ----

int GameController::additeminventory(int itemid, int itemvalue) {
    // The result is the number of units that were not added: the whole amount without an inventory
    // or with an unknown id, 0 when everything fitted. An amount below 1 also returns 0, as there
    // was nothing to add.
    Inventory* inventory = player_._inventory.get();
    if (!inventory) {
        engine::Log::warning("GameController: no main inventory; " + std::to_string(itemvalue) + " of item " +
                             std::to_string(itemid) + " not added");
        return std::max(0, itemvalue);
    }
    const std::shared_ptr<Item> kind = itemDatabase ? itemDatabase->getItemByID(itemid) : nullptr;
    if (!kind) {
        engine::Log::warning("GameController: unknown item id " + std::to_string(itemid) + "; nothing added");
        return std::max(0, itemvalue);
    }
    if (itemvalue < 1) {
        engine::Log::warning("GameController: " + std::to_string(itemvalue) + " of item " +
                             std::to_string(itemid) + " is no amount to add");
        return 0;
    }
    // The inventory may take only part of the amount. The notice appears for the rest, and the
    // caller decides what becomes of it.
    const int lost = inventory->grant(itemid, itemvalue);
    if (lost > 0) InventoryFullDialoug();
    return lost;
}

void GameController::InventoryFullDialoug() {
    Custome_Notification_Pannel(engine::tr("notice.alert"), engine::tr("notice.backpackFull"));
}

void GameController::additeminventoryforPickup(const std::shared_ptr<Item>& pick, engine::GameObject* d) {
    Inventory* inventory = player_._inventory.get();
    if (!inventory) {
        engine::Log::warning("GameController: no main inventory; the ground item stays");
        return;
    }
    // A destroyed object can still be reached for a while, so a second pick-up of it would grant
    // the same items twice.
    if (d && d->isDestroying()) {
        engine::Log::info("GameController: " + d->name() + " is already picked up");
        return;
    }
    // The id is checked before anything changes, so an item the database does not know stays on
    // the ground untouched.
    if (!pick || !itemDatabase || !itemDatabase->getItemByID(pick->itemID)) {
        engine::Log::warning("GameController: ground item " + (d ? d->name() : std::string("(none)")) +
                             " holds no known item; it stays");
        pickupitemflag = false;
        return;
    }
    // Shared by the tool and the item path, so both remove the object, hide the button and clear
    // the flag alike. It captures by reference and must not outlive this call.
    auto pickedUp = [&] {
        if (d) engine::GameObject::destroy(d);
        setShown(hud_.PickUpButton, false);
        pickupitemflag = false;
        if (SoundManager* sound = sounds()) sound->PickUpItemSoundfun();
        Animated_Images(pick->itemName);
    };
    // A tool lying on the ground is picked up as the tool itself, not as an item in the backpack.
    switch (pickUpTool(pick->itemName)) {
        case ToolPickUp::Taken:
            pickedUp();
            return;
        // A tool already owned stays on the ground, and nothing is added to the backpack.
        case ToolPickUp::AlreadyOwned:
            pickupitemflag = false;
            return;
        case ToolPickUp::NotATool:
            break;
    }
    // If 10 lie on the ground and there is room for 6, this returns 4, and the ground item is left
    // with those 4.
    const int left = inventory->grant(pick->itemID, pick->itemValue);
    if (left == 0) {
        pickedUp();
        return;
    }
    // What did not fit stays on the ground.
    pick->itemValue = left;
    pickupitemflag = false;
    InventoryFullDialoug();
    // A full backpack also switches automatic pick-up off, in the saved mode and in the colour of
    // the toggle; AutoPickItemHandler can switch it on again.
    keys::pickItemMode.set(keys::kManualPickUp);
    if (engine::Image* toggle = hud_.AutoImage.get()) toggle->color = kManualPickUp;
}

void GameController::AutoPickItemHandler() {
    playClickSound();
    const std::string mode = keys::pickItemMode.get();
    engine::Image* toggle = hud_.AutoImage.get();
    // The saved mode decides, and the colour merely follows it. A value that is neither of the two
    // modes is left as it is.
    if (mode == keys::kManualPickUp) {
        keys::pickItemMode.set(keys::kAutoPickUp);
        if (toggle) toggle->color = kAutoPickUp;
    } else if (mode == keys::kAutoPickUp) {
        keys::pickItemMode.set(keys::kManualPickUp);
        if (toggle) toggle->color = kManualPickUp;
    }
}

void GameController::PickupItemOnGround() {
    // This flag lets onHelpWanted show its hints; the other one marks a pick-up in progress, which
    // additeminventoryforPickup clears once it has dealt with the item.
    dailyrewardflg = true;
    pickupitemflag = true;
}

// ---- the selected stack ----

void GameController::HandleConsumeItems(const std::string& Type) {
    // The two arrows are hidden on the first use of an item control, as long as the tutorial key
    // is not stored.
    if (!keys::tutorial2.exists()) {
        setShown(hud_.InvArrowTutorial, false);
        setShown(hud_.ConArrowTutorial, false);
    }
    if (Type == "Consume") {
        consumeSelected(*this);
    } else if (Type == "Delete") {
        playClickSound();
        if (engine::GameObject* view = backpack_.selectedView()) {
            Inventory::removeView(view);
            hideItemActions(*this);
        } else {
            engine::Log::warning("GameController: no stack of the backpack is selected; nothing deleted");
        }
    }
    // The record follows at once; a view destroyed above is no longer read as the backpack's.
    UpdateInventoryUser();
}

void GameController::SplitItems(const std::string& Act) {
    if (!backpack_._SplitItemSpecfication) {
        engine::Log::warning("GameController: no stack is selected; nothing to split");
        return;
    }
    const int amount = backpack_._SplitItemSpecfication->itemValue;
    if (Act == "Plus" || Act == "Min") {
        // At least one unit must remain in the stack: with 5 held, Plus stops at 4, and Min stops
        // at 0.
        if (Act == "Plus" && backpack_.splitPart < amount - 1) backpack_.splitPart += 1;
        if (Act == "Min" && backpack_.splitPart > 0) backpack_.splitPart -= 1;
        if (engine::Text* shown = backpack_.Split_additionText.get())
            shown->text = std::to_string(backpack_.splitPart);
    } else if (Act == "Split" && backpack_.splitPart > 0) {
        // The amount passed on is checked again in AddSplitItem, which also sets the chosen part
        // back to 0.
        AddSplitItem(backpack_._SplitItemSpecfication->itemID, backpack_.splitPart);
        setShown(backpack_.SplitItem_Button, false);
    }
}

void GameController::AddSplitItem(int itemid, int itemvalue) {
    Inventory* inventory = player_._inventory.get();
    engine::GameObject* view = backpack_.selectedView();
    // Run on failure and success alike, so no chosen amount or raised flag is left for the next
    // selection.
    auto finish = [this] {
        backpack_._splititemflag = false;
        backpack_.splitPart = 0;
        if (engine::Text* shown = backpack_.Split_additionText.get()) shown->text = "0";
    };
    // The view is tested before the item is read, since without a selection there may be no item
    // to dereference. The amount must be at least 1 and less than the stack.
    if (!inventory || !view || backpack_._SplitItemSpecfication->itemID != itemid || itemvalue < 1 ||
        itemvalue >= backpack_._SplitItemSpecfication->itemValue) {
        engine::Log::warning("GameController: " + std::to_string(itemvalue) + " of item " +
                             std::to_string(itemid) + " cannot be split off the selected stack");
        finish();
        return;
    }
    Item& selected = *backpack_._SplitItemSpecfication;
    // The units leave the stack before they are granted, and what finds no slot goes back.
    // Splitting 4 from 10 leaves 6; if there is no slot, left is 4 and the stack is 10 again.
    selected.itemValue -= itemvalue;
    backpack_._splititemflag = true;
    // NewStacks is asked for so that the units do not simply merge into a stack of the same item,
    // which would undo the split.
    const int left = inventory->grant(itemid, itemvalue, GrantPlacement::NewStacks);
    selected.itemValue += left;
    finish();
    if (left > 0) InventoryFullDialoug();  // no free slot: the selected stack stays whole
}

void GameController::DropItemFromInventory() {
    playClickSound();
    engine::GameObject* view = backpack_.selectedView();
    if (!view) {
        engine::Log::warning("GameController: no stack of the backpack is selected; nothing dropped");
        return;
    }
    // Held by its own shared pointer, so the item stays alive after its view is removed below.
    const std::shared_ptr<Item> item = backpack_._SplitItemSpecfication;
    engine::Vector3 at = engine::Vector3::zero();
    // The drop point is preferred, then the player's own position; without either the item lands
    // at the origin.
    if (engine::GameObject* point = player_.DropItemTransform.get())
        at = point->transform().position();
    else if (engine::GameObject* player = player_.PlayerObj.get())
        at = player->transform().position();
    // The view is removed only after the drop has succeeded, so a failed drop costs the player
    // nothing.
    if (!GroundDrop::drop(item, at)) return;
    Inventory::removeView(view);
    hideItemActions(*this);
    // The record follows at once; a view destroyed above is no longer read as the backpack's.
    UpdateInventoryUser();
}

// ---- the backpack's record ----

void GameController::UpdateInventoryUser() {
    // Rewrites the whole record from the panel, so the slots are the source and earlier entries
    // are discarded. Without a record or a slot container it returns before clearing anything.
    if (!inventoryRecord) inventoryRecord = engine::Resources::load<ItemDataBaseList>("InventoryStorage");
    engine::GameObject* panel = backpack_.InventoryPannel.get();
    engine::GameObject* container = panel_layout::slotContainer(panel);
    if (!inventoryRecord || !container) {
        engine::Log::warning("GameController: no backpack to write; the inventory record is left as it is");
        return;
    }
    Inventory* inventory = panel->getComponent<Inventory>();
    // While the panel refills from the record, its slots are not the backpack; the record is.
    if (inventory && inventory->restorePending()) return;
    inventoryRecord->itemList.clear();
    for (int i = 0; i < container->transform().childCount(); ++i) {
        // Slots are read in child order, which becomes the order of the record. An empty slot adds
        // no entry.
        engine::GameObject* view = Inventory::itemViewOf(panel_layout::childAt(container, i));
        if (view && !view->isDestroying())
            inventoryRecord->itemList.push_back(view->getComponent<ItemOnObject>()->item);
    }
    // The inventory's own list is refreshed before the save, so both agree on what the slots hold.
    if (inventory) inventory->updateItemList();
    SaveInventoryData();
}

void GameController::SaveInventoryData() {
    if (!inventoryRecord) inventoryRecord = engine::Resources::load<ItemDataBaseList>("InventoryStorage");
    if (!inventoryRecord) {
        engine::Log::warning(
            "GameController: no \"InventoryStorage\" list; the inventory record is left as it is");
        return;
    }
    Inventory* inventory = player_._inventory.get();
    // When the main inventory works on this same record, it does the saving itself. Otherwise the
    // list is written to the key here and flushed at once.
    if (inventory && inventory->inventoryRecord == inventoryRecord) {
        inventory->SaveInventoryData();
        return;
    }
    engine::Prefs::setString(keys::dataInventory.name(), JsonHelper::ToJson(inventoryRecord->itemList));
    engine::Prefs::flush();
}

void GameController::ReturnInventoryData() {
    // Reads the stored record and logs each description; no slot and no list is changed.
    if (!keys::dataInventory.exists()) return;
    std::string why;
    const auto items = JsonHelper::FromJson(keys::dataInventory.get(), &why);
    if (!items) {
        engine::Log::warning("GameController: the inventory record cannot be read (" + why + ")");
        return;
    }
    for (const std::shared_ptr<Item>& item : *items) engine::Log::info("Got: " + item->itemDesc);
}

void GameController::finishPendingWrites() {
    // Brings a delayed write forward. It is cancelled before the direct call so that it does not
    // run a second time later; with none pending nothing is written.
    if (!isInvoking("UpdateInventoryUser")) return;
    cancelInvoke("UpdateInventoryUser");
    UpdateInventoryUser();
}

// ---- the backpack panels ----

void GameController::BagPackIncrease() {
    if (backpack_.Inventories.size() < 2 || !backpack_.Inventories[1]) {
        engine::Log::warning("GameController: there is no large backpack panel");
        return;
    }
    AdsController* ads = AdsController::Instance();
    // Offline, without an ads controller or without a loaded video, the press has no effect and
    // shows no message.
    if (!ads || !ads->CheckInternet() || !engine::VideoAds::isReady()) return;
    // Only a video watched to its end gives the bigger bag; the answer comes when it closes.
    engine::VideoAds::show("", [self = engine::Ref<GameController>(this)](engine::ShowResult result) {
        // The video may close after the controller is gone, so the answer goes through a reference
        // that is tested first.
        GameController* controller = self.get();
        if (!controller) return;
        if (result == engine::ShowResult::Finished) {
            controller->wearLargeBackpack();
            return;
        }
        engine::Log::info(std::string("bigger-backpack video ") +
                          (result == engine::ShowResult::Skipped ? "skipped" : "failed") + ": the backpack stays");
    });
}

void GameController::wearLargeBackpack() {
    if (backpack_.Inventories.size() < 2 || !backpack_.Inventories[1]) return;
    // Must come before the panel is swapped: UpdateInventoryUser reads InventoryPannel, and a
    // write left pending would read the large panel instead of the small one.
    finishPendingWrites();
    Inventory* smaller = player_._inventory.get();
    if (smaller) smaller->closeInventory();
    keys::bagPack.set(2);
    // From here on, selection, saving and slot lookups work on the large panel, because they all
    // go through this field.
    backpack_.InventoryPannel = backpack_.Inventories[1];
    // The large bag takes the small one's stacks as they are, so that a hotbar shortcut still stands
    // for its stack; without a small bag it refills from the record.
    if (Inventory* larger = backpack_.InventoryPannel->getComponent<Inventory>(); larger && smaller)
        larger->takeOverStacks(*smaller);
    backpack_.InventoryPannel->setActive(true);
    for (Inventory* inventory : engine::GameObject::findObjectsOfType<Inventory>(true)) inventory->Assi();

    if (auto* player = player_.PlayerObj ? player_.PlayerObj->getComponent<PlayerInventory>() : nullptr) {
        // The player component picks its main inventory anew before the controller copies it, so
        // both end up with the same one. Without that component the panel's own Inventory is used.
        player->reselectMainInventory();
        player_._inventory = player->mainInventory;
    } else {
        player_._inventory = backpack_.InventoryPannel->getComponent<Inventory>();
    }
    // What lies in the craft grid comes into the large bag too.
    for (CraftGrid* grid : engine::GameObject::findObjectsOfType<CraftGrid>(true)) grid->backToInventory();
    // Stored at once: the record now fills the large bag, which a smaller one could not hold.
    engine::Prefs::flush();
    // The panel is opened through ActiveInventoryDlg after a short delay, not within this call.
    invoke("ActiveInventoryDlg", 0.7f);
}

void GameController::ActiveInventoryDlg() {
    playClickSound();
    if (engine::GameObject* panel = backpack_.InventoryPannel.get())
        if (auto* inventory = panel->getComponent<Inventory>()) inventory->openInventory();
    // The action bar is shown and the craft dialog hidden, the counterpart of CraftPanelActive,
    // which closes the backpack.
    setShown(backpack_.Buttons_ICIPannel, true);
    setShown(craft_.CraftDlg, false);
}

engine::Routine GameController::BagIncreaseSett() {
    engine::Log::info("Call");
    // The flag is raised one second after the routine starts, without blocking the frames in
    // between.
    co_await engine::seconds(1);
    PickUpIncreaseflag = true;
}

void GameController::ItemDetailOnClick(int no) {
    // A negative number never reaches the child lookup. A missing slot is logged as a warning,
    // whereas an empty slot logs nothing.
    engine::GameObject* slot =
        no >= 0 ? panel_layout::childAt(panel_layout::slotContainer(backpack_.InventoryPannel.get()), no)
                : nullptr;
    if (!slot) {
        engine::Log::warning("GameController: the backpack has no slot " + std::to_string(no));
        return;
    }
    if (const std::shared_ptr<Item> item = Inventory::itemOf(slot)) engine::Log::info(item->itemName);
}
