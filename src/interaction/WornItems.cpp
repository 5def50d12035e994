/*
 * Saves the worn items as one JSON list under a single key and puts them back on at start. The
 * list holds no slot numbers, so a restored item goes by its kind to the first free matching slot.
 * Each item is first created in the equipment panel's Inventory, then moved to its slot and
 * announced through ItemEquip.
 */
#include "interaction/WornItems.h"

#include <string>

#include "items/EquipmentSystem.h"
#include "items/Inventory.h"
#include "persistence/PrefKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/PreferenceStore.h"

namespace {

Inventory* equipmentPanel() {
    EquipmentSystem* system = EquipmentSystem::current.get();
    // Until an equipment panel has started, current is empty and the scene is searched instead.
    if (!system) system = engine::GameObject::findObjectOfType<EquipmentSystem>(true);
    return system ? system->getComponent<Inventory>() : nullptr;
}

// The first empty equipment slot that takes items of `kind`, nullptr when none does.
engine::GameObject* freeSlotFor(const Inventory& panel, ItemType kind) {
    const auto* system = panel.getComponent<EquipmentSystem>();
    if (!system) return nullptr;
    const auto slots = panel.slots();
    // A slot without an entry in itemTypeOfSlots is not considered, so the shorter of the two
    // lists sets the limit.
    for (size_t i = 0; i < slots.size() && i < system->itemTypeOfSlots.size(); ++i)
        if (system->itemTypeOfSlots[i] == kind && !Inventory::itemViewOf(slots[i])) return slots[i];
    return nullptr;
}

}  // namespace

void WornItems::store() {
    Inventory* panel = equipmentPanel();
    if (!panel) return;
    engine::Prefs::setString(keys::dataEquipment.name(), JsonHelper::ToJson(panel->getItemList()));
    engine::Prefs::flush();
}

void WornItems::start() {
    Inventory* panel = equipment ? equipment.get() : equipmentPanel();
    if (!panel || !keys::dataEquipment.exists()) return;
    std::string why;
    const auto items = JsonHelper::FromJson(keys::dataEquipment.get(), &why);
    // An unreadable record is only reported; the stored text is left as it is.
    if (!items) {
        engine::Log::warning("WornItems: the worn-item record cannot be read (" + why +
                             "); nothing is put on");
        return;
    }
    for (const auto& stored : *items) {
        // The slot is looked up anew for each item. Two items of the same kind take the first and
        // second matching slots, because the first view already lies in its slot by then.
        engine::GameObject* slot = freeSlotFor(*panel, stored->itemType);
        if (!slot) {
            engine::Log::warning("WornItems: no free equipment slot for " + stored->itemName +
                                 "; it is left out");
            continue;
        }
        // Placed as a restore, so the backpack's record is left alone.
        panel->isFetch = true;
        engine::GameObject* view = panel->addItemToInventory(stored->itemID, stored->itemValue);
        panel->isFetch = false;
        if (!view) continue;
        // The add chooses its own place for the view, so the view is moved to the slot that fits
        // its kind.
        view->transform().setParent(&slot->transform(), false);
        view->transform().setLocalPosition(engine::Vector3::zero());
        // The panel's list is brought up to date before the event, so that subscribers find the
        // item in it.
        panel->updateItemList();
        if (auto item = Inventory::itemOf(slot)) Inventory::ItemEquip.invoke(item);
    }
}
