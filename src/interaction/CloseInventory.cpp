/*
 * Handles a press on a panel's close control. start() takes the inventory from the parent object,
 * and onPointerDown closes it, plays the button sound and then tidies up through the game
 * controller. Without a controller the panel still closes, but the item controls and the storage
 * box are left as they are.
 */
#include "interaction/CloseInventory.h"

#include "gameplay/GameController.h"
#include "items/Inventory.h"
#include "items/StorageInventory.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "services/SoundManager.h"

namespace {

void hide(const engine::Ref<engine::GameObject>& object) {
    if (engine::GameObject* g = object.get()) g->setActive(false);
}

}  // namespace

void CloseInventory::start() {
    if (engine::GameObject* panel = gameObject()->parentObject()) inv = panel->getComponent<Inventory>();
}

void CloseInventory::onPointerDown(engine::PointerEventData& data) {
    if (data.button != engine::PointerButton::Primary) return;
    if (Inventory* panel = inv.get()) panel->closeInventory();
    if (SoundManager* sound = SoundManager::Instance()) sound->ButtonSound();
    GameController* controller = GameController::_instance.get();
    if (!controller) return;
    if (!keys::tutorial2.exists()) {
        hide(controller->InvArrowTutorial);
        hide(controller->ConArrowTutorial);
    }
    hide(controller->Buttons_ICIPannel);
    hide(controller->SplitItem_Button);
    hide(controller->DropItem_Button);
    engine::GameObject* box = controller->StorageBox.get();
    auto* storage = box ? box->getComponent<StorageInventory>() : nullptr;
    engine::GameObject* storagePanel = storage ? storage->inventory.get() : nullptr;
    // The call is made only while the box's panel is active, so closing a panel with no box open
    // leaves the storage alone.
    if (storagePanel && storagePanel->activeSelf()) storage->openstorage();
}
