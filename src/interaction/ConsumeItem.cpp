#include "interaction/ConsumeItem.h"

#include "gameplay/BackpackSupplies.h"
#include "gameplay/Consumables.h"
#include "gameplay/PlayerParts.h"
#include "interaction/CraftResultSlot.h"
#include "interaction/ItemViews.h"
#include "interaction/WornItems.h"
#include "items/CraftGrid.h"
#include "items/EquipmentSystem.h"
#include "items/Hotbar.h"
#include "items/Inventory.h"
#include "items/ItemOnObject.h"
#include "items/PanelLayout.h"
#include "items/PlayerInventory.h"
#include "items/Tooltip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/packages/character/Vitals.h"
#include "services/SoundManager.h"

namespace {

// The equipment system of the player's character panel, nullptr when there is none.
EquipmentSystem* playerEquipment() {
    engine::GameObject* player = engine::GameObject::findWithTag("Player");
    auto* binding = player ? player->getComponent<PlayerInventory>() : nullptr;
    engine::GameObject* panel = binding ? binding->characterSystem.get() : nullptr;
    return panel ? panel->getComponent<EquipmentSystem>() : nullptr;
}

Inventory* inventoryOf(const engine::GameObject* panel) {
    return panel ? panel->getComponent<Inventory>() : nullptr;
}

void moveInto(engine::GameObject* view, engine::GameObject* slot) {
    view->transform().setParent(&slot->transform(), false);
    view->transform().setLocalPosition(engine::Vector3::zero());
}

// Food and drink used up from a view feed the player as the backpack's consume button does, with
// its sound; other items only raise the consume event.
void feedPlayer(const engine::GameObject& view, const Item& item) {
    PlayerParts* player = engine::partOf<PlayerParts>(view);
    engine::Vitals* vitals = player ? player->playerVitals.get() : nullptr;
    if (!vitals) return;
    const ConsumeResult result = applyConsumable(item.itemName, *vitals);
    SoundManager* sound = SoundManager::Instance();
    if (!result.consumable || !sound) return;
    if (result.sound == ConsumeSound::Eating) sound->EatingSoundfun();
    if (result.sound == ConsumeSound::Drinking) sound->DrinkingSoundfun();
}

// The records follow at once what an item's use or a put-on took out of the panels, also while the
// backpack is closed (a hotbar key).
void rewriteRecords() {
    Inventory* main = itemviews::mainInventory();
    if (!main) return;
    main->PlayerStorageUpdateList();
    if (!main->gameObject()->activeInHierarchy()) main->updateDataBaseStroage();
}

}  // namespace

const engine::ClassOperations<ConsumeItem>& ConsumeItem::classOperations() {
    using Ops = engine::ClassOperations<ConsumeItem>;
    static const Ops ops{
        Ops::op("consumeIt", &ConsumeItem::consumeIt),
    };
    return ops;
}

ConsumeItem::ConsumeItem() {
    bindOperations(classOperations());
    registerObjectField("duplication",
                        [this] { return std::vector<engine::GameObject*>{duplication.get()}; });
}

void ConsumeItem::start() {
    item = itemviews::itemOfView(gameObject());
    if (engine::GameObject* tip = engine::GameObject::findWithTag("Tooltip"))
        tooltip = tip->getComponent<Tooltip>();
    // The player's equipment panel counts while it is closed too: a worn-item slot takes its kind
    // whether or not the panel is shown.
    if (EquipmentSystem* system = playerEquipment()) eS = system;
    if (engine::GameObject* main = engine::GameObject::findWithTag("MainInventory")) mainInventory = main;
}

void ConsumeItem::refreshEquipment() {
    // The view's record can change under it (a twin shown with the record of its partner).
    if (auto shown = itemviews::itemOfView(gameObject())) item = shown;
    if (EquipmentSystem* system = eS.get()) itemTypeOfSlot = system->itemTypeOfSlots;
}

void ConsumeItem::hideTooltip() {
    if (Tooltip* tip = tooltip.get()) tip->deactivateTooltip();
}

void ConsumeItem::onPointerDown(engine::PointerEventData& data) {
    engine::GameObject* panel = itemviews::panelOfView(gameObject());
    if (panel && panel->getComponent<EquipmentSystem>()) return;
    refreshEquipment();
    if (data.button != engine::PointerButton::Secondary || !item) return;
    engine::GameObject* parent = gameObject()->parentObject();
    if (parent && parent->getComponent<CraftResultSlot>()) {
        takeCraftedResult();
        return;
    }
    if (eS && tryToEquip()) {
        WornItems::store();
    } else {
        consumeOneUnit();
    }
    rewriteRecords();
}

void ConsumeItem::consumeIt() {
    if (EquipmentSystem* system = playerEquipment()) eS = system;
    refreshEquipment();
    if (!item) return;
    if (eS && tryToEquip()) {
        WornItems::store();
    } else {
        consumeOneUnit();
    }
    rewriteRecords();
}

bool ConsumeItem::tryToEquip() {
    EquipmentSystem* system = eS.get();
    Inventory* equipment = system ? system->getComponent<Inventory>() : nullptr;
    if (!equipment) return false;
    const auto slots = equipment->slots();
    const int count = std::min(system->slotsInTotal, static_cast<int>(slots.size()));
    auto takes = [&](int i) {
        return i < static_cast<int>(itemTypeOfSlot.size()) &&
               itemTypeOfSlot[static_cast<size_t>(i)] == item->itemType;
    };
    engine::GameObject* view = gameObject();
    // Held here: a bag put on resizes the backpack, which may destroy the views the events name.
    const std::shared_ptr<Item> putOn = item;
    for (int i = 0; i < count; ++i) {
        if (!takes(i) || Inventory::itemViewOf(slots[static_cast<size_t>(i)])) continue;
        Inventory* own = itemviews::inventoryOfView(view);
        // Out of the backpack before the event: a smaller bag must neither drop it nor destroy it.
        moveInto(view, slots[static_cast<size_t>(i)]);
        equipment->updateItemList();
        if (own) own->updateItemList();
        itemviews::destroyTwin(view);
        Inventory::ItemEquip.invoke(putOn);
        return true;
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject* wornView = Inventory::itemViewOf(slots[static_cast<size_t>(i)]);
        if (!takes(i) || !wornView) continue;
        const auto worn = itemviews::itemOfView(wornView);
        engine::GameObject* ownSlot = view->parentObject();
        Inventory* own = itemviews::inventoryOfView(view);
        const bool fromHotbar = itemviews::inHotbar(view);
        if (ownSlot) moveInto(wornView, ownSlot);
        if (fromHotbar) createDuplication(wornView);
        moveInto(view, slots[static_cast<size_t>(i)]);
        itemviews::destroyTwin(view);
        equipment->updateItemList();
        if (own) own->OnUpdateItemList();
        // The exchange is made before its events, which may resize the backpack.
        if (putOn->itemType == ItemType::Korvex_Weapon) {
            Inventory::UnEquipItem.invoke(worn);
            Inventory::ItemEquip.invoke(putOn);
        } else {
            Inventory::ItemEquip.invoke(putOn);
            if (putOn->itemType != ItemType::Backpack) Inventory::UnEquipItem.invoke(worn);
        }
        return true;
    }
    return false;
}

void ConsumeItem::consumeOneUnit() {
    if (item->itemType == ItemType::Korvex_Ammo || item->itemType == ItemType::Korvex_Grenade) return;
    engine::GameObject* view = gameObject();
    Inventory* own = itemviews::inventoryOfView(view);
    engine::GameObject* twin = itemviews::twinOf(view);
    const std::shared_ptr<Item> twinRecord = itemviews::itemOfView(twin);
    if (own)
        own->ConsumeItem(item);
    else
        Inventory::ItemConsumed.invoke(item);
    feedPlayer(*gameObject(), *item);
    item->itemValue -= 1;
    // A twin that shows this very record has lost its unit already.
    if (twin && twinRecord && twinRecord != item) twinRecord->itemValue -= 1;
    if (twin && twinRecord && twinRecord->itemValue < 1) {
        hideTooltip();
        if (Inventory* twinInventory = itemviews::inventoryOfView(twin))
            twinInventory->deleteItemFromInventory(twinRecord);
        itemviews::destroyView(twin);
        duplication.reset();
    }
    if (Inventory* twinInventory = twin && !twin->isDestroying() ? itemviews::inventoryOfView(twin) : nullptr)
        twinInventory->stackableSettings();
    if (own) own->stackableSettings();
    if (item->itemValue > 0) return;
    hideTooltip();
    if (own) own->deleteItemFromInventory(item);
    itemviews::destroyView(view);
}

void ConsumeItem::takeCraftedResult() {
    engine::GameObject* player = engine::GameObject::findWithTag("Player");
    auto* binding = player ? player->getComponent<PlayerInventory>() : nullptr;
    Inventory* main = binding ? inventoryOf(binding->inventory.get()) : nullptr;
    CraftGrid* craft =
        binding && binding->craftSystem ? binding->craftSystem->getComponent<CraftGrid>() : nullptr;
    // A grid that only a work station opens is the result slot's own panel.
    if (!craft)
        if (engine::GameObject* slot = gameObject()->parentObject())
            if (engine::GameObject* panel = slot->parentObject()) craft = panel->getComponent<CraftGrid>();
    if (!main || !craft) {
        engine::Log::warning("ConsumeItem: no player inventory or craft grid to take " + item->itemName +
                             " into");
        return;
    }
    // A full backpack refuses the result and the ingredients stay in the grid.
    main->updateItemList();
    const bool room =
        main->hasStackWithRoom(item->itemID, item->itemValue) ||
        static_cast<int>(main->ItemsInInventory.size()) < static_cast<int>(main->slots().size());
    if (!room || main->grant(item->itemID, item->itemValue) == item->itemValue) {
        if (BackpackSupplies* backpack = engine::partOf<BackpackSupplies>(*gameObject()))
            backpack->showBackpackFull();
        return;
    }
    craft->deleteItems(item);
    // The record the grant wrote still holds the ingredients the grid has just given up.
    main->rewriteRecord();
    if (Inventory* grid = craft->getComponent<Inventory>()) grid->updateItemList();
    if (engine::GameObject* result = panel_layout::craftResultSlot(craft->gameObject()))
        if (auto* slot = result->getComponent<CraftResultSlot>()) slot->temp = 0;
    hideTooltip();
    if (engine::GameObject* panel = engine::GameObject::findWithTag("MainInventory"))
        if (Inventory* shown = inventoryOf(panel)) shown->updateItemList();
}

void ConsumeItem::createDuplication(engine::GameObject* Item) {
    itemviews::createDuplication(Item, false);
}
