/*
 * Handles a primary press on a panel's close control: it closes the panel, plays the button sound,
 * hides the backpack screen's item controls and shuts an open storage box.
 */
#include "interaction/CloseInventory.h"

#include "gameplay/BackpackScreen.h"
#include "gameplay/GameHud.h"
#include "gameplay/WorldObjects.h"
#include "items/Inventory.h"
#include "items/StorageInventory.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "services/SoundManager.h"

// The panel is this control's direct parent. If no Inventory is found there, a press skips
// closeInventory but still does the rest.
void CloseInventory::start() {
    if (engine::GameObject* panel = gameObject()->parentObject()) inv = panel->getComponent<Inventory>();
}

void CloseInventory::onPointerDown(engine::PointerEventData& data) {
    if (data.button != engine::PointerButton::Primary) return;
    if (Inventory* panel = inv.get()) panel->closeInventory();
    if (SoundManager* sound = SoundManager::Instance()) sound->ButtonSound();
    if (!keys::tutorial2.exists())
        if (GameHud* hud = engine::partOf<GameHud>(*gameObject())) hud->hideBackpackArrows();
    if (BackpackScreen* screen = engine::partOf<BackpackScreen>(*gameObject()))
        screen->hideTabsAndStackButtons();
    WorldObjects* world = engine::partOf<WorldObjects>(*gameObject());
    engine::GameObject* box = world ? world->StorageBox.get() : nullptr;
    auto* storage = box ? box->getComponent<StorageInventory>() : nullptr;
    engine::GameObject* storagePanel = storage ? storage->inventory.get() : nullptr;
    // The activeSelf check limits the openstorage call, used here to close the box, to a panel
    // that is showing.
    if (storagePanel && storagePanel->activeSelf()) storage->openstorage();
}
