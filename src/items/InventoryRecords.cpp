#include <string>

#include "items/CraftGrid.h"
#include "items/Inventory.h"
#include "persistence/PrefKeys.h"
#include "persistence/SlotKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/data/PreferenceStore.h"
#include "platform/data/Resources.h"

namespace {

std::shared_ptr<ItemDataBaseList> loadList(std::shared_ptr<ItemDataBaseList>& field, const char* name) {
    if (!field) field = engine::Resources::load<ItemDataBaseList>(name);
    return field;
}

// Keeps a record text that does not read back under key + ".bak" before the record is replaced.
void keepDamagedText(const std::string& key, const std::string& text, const std::string& why) {
    engine::Log::error("Inventory: the record \"" + key + "\" cannot be read (" + why +
                       "); its text is kept under \"" + key + ".bak\"");
    engine::Prefs::setString(key + ".bak", text);
}

// `written` (a record's text) with the entries of the record it replaces whose item id this build's
// database does not know, as they were: a newer build's items are not the panels' to drop.
std::string withUnknownEntries(const std::string& written, const std::string& replaced) {
    const engine::json::Value old = engine::json::Value::parse(replaced, nullptr, false);
    const auto entries = old.is_object() ? old.find("Items") : old.end();
    if (entries == old.end() || !entries->is_array()) return written;
    const auto database = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    engine::json::Value out = engine::json::Value::parse(written, nullptr, false);
    if (!database || !out.is_object() || !out["Items"].is_array()) return written;
    size_t kept = 0;
    for (const engine::json::Value& entry : *entries) {
        const auto id = entry.is_object() ? entry.find("itemID") : entry.end();
        if (id == entry.end() || !id->is_number_integer()) continue;
        if (database->getItemByID(id->get<int32_t>())) continue;
        out["Items"].push_back(entry);
        ++kept;
    }
    if (kept == 0) return written;
    engine::Log::info("Inventory: " + std::to_string(kept) +
                      " record entries of items this build does not know are kept as they were");
    return out.dump();
}

}  // namespace

// ---- writing ----

void Inventory::writeRecord(const std::string& key, const std::vector<ItemPtr>& list) {
    std::string text = JsonHelper::ToJson(list);
    if (engine::Prefs::hasKey(key)) {
        const std::string current = engine::Prefs::getString(key);
        std::string why;
        if (!current.empty() && !JsonHelper::FromJson(current, &why))
            keepDamagedText(key, current, why);
        else
            text = withUnknownEntries(text, current);
    }
    engine::Prefs::setString(key, text);
    engine::Prefs::flush();
}

void Inventory::SaveInventoryData() {
    loadList(inventoryRecord, "InventoryStorage");
    std::vector<ItemPtr> record = inventoryRecord ? inventoryRecord->itemList : std::vector<ItemPtr>{};
    for (const CraftGrid* grid : engine::GameObject::findObjectsOfType<CraftGrid>(true))
        for (ItemPtr& item : grid->itemsInGrid()) record.push_back(std::move(item));
    writeRecord(keys::dataInventory.name(), record);
}

void Inventory::rewriteRecord() {
    writeFromSlots(false);
}

void Inventory::writeFromSlots(bool announce) {
    if (restorePending_) {
        writeAfterRestore_ = true;
        return;
    }
    // Nothing written before the restore is lost: the record comes back first, the write holds both.
    restoreBeforeGrant();
    auto staging = loadList(inventoryRecord, "InventoryStorage");
    if (!staging) return;
    stackableSettings();
    rebuildFromSlots(*staging, gameObject());
    if (announce) RecordRebuilt.invoke(*this, staging->itemList);
    SaveInventoryData();
}

void Inventory::SaveStorageData() {
    loadList(storageRecord, "PlayerStorage");
    writeRecord(keys::dataStorage.name(), storageRecord ? storageRecord->itemList : std::vector<ItemPtr>{});
}

void Inventory::rebuildFromSlots(ItemDataBaseList& list, engine::GameObject* panel) {
    list.itemList.clear();
    Inventory* owner = panel ? panel->getComponent<Inventory>() : nullptr;
    if (!owner) return;
    for (engine::GameObject* slot : owner->slots())
        if (ItemPtr item = itemOf(slot)) list.itemList.push_back(std::move(item));
}

void Inventory::updateDataBaseStroage() {
    if (!gameObject()->compareTag("MainInventory")) {
        // The record is the backpack's: a change in another panel rewrites it from the backpack.
        Inventory* main = InventoryPannel ? InventoryPannel->getComponent<Inventory>() : nullptr;
        if (main && main != this) main->updateDataBaseStroage();
        return;
    }
    writeFromSlots(true);
}

void Inventory::PlayerStorageUpdateList() {
    loadList(storageRecord, "PlayerStorage");
    loadList(inventoryRecord, "InventoryStorage");
    engine::GameObject* storagePanel = StoragePannel.get();
    if (storagePanel && storagePanel->activeInHierarchy() && storageRecord) {
        rebuildFromSlots(*storageRecord, storagePanel);
        SaveStorageData();
    }
    engine::GameObject* mainPanel = InventoryPannel.get();
    if (mainPanel && mainPanel->activeInHierarchy() && inventoryRecord) {
        Inventory* main = mainPanel->getComponent<Inventory>();
        if (main && main->restorePending_) {
            main->writeAfterRestore_ = true;
            return;
        }
        if (main) main->restoreBeforeGrant();
        rebuildFromSlots(*inventoryRecord, mainPanel);
        SaveInventoryData();
    }
}

// ---- reading ----

bool Inventory::readRecord(const std::string& key, std::vector<ItemPtr>& into) {
    if (!engine::Prefs::hasKey(key)) return false;
    const std::string text = engine::Prefs::getString(key);
    std::string why;
    auto items = JsonHelper::FromJson(text, &why);
    if (!items) {
        keepDamagedText(key, text, why);
        engine::Prefs::flush();
        return false;
    }
    into = std::move(*items);
    return true;
}

void Inventory::ReturnInventoryData() {
    readRecord(keys::dataInventory.name(), LoadInventoryList);
}

void Inventory::ReturnStorageData() {
    readRecord(keys::dataStorage.name(), LoadStorageList);
}

void Inventory::FetchDataBaseStroage() {
    loadList(inventoryRecord, "InventoryStorage");
    // Emptied now, not at the end of the frame, so that a grant in this frame finds the free slots.
    for (engine::GameObject* slot : slots())
        if (engine::GameObject* view = itemViewOf(slot)) engine::GameObject::destroyImmediate(view);
    restorePending_ = true;
    invoke("FetchFromdata", 0.5f);
}

void Inventory::FetchFromdata() {
    ReturnInventoryData();
    // Set first: the grants below must not restore again.
    recordRestored_ = true;
    isFetch = true;
    for (size_t i = 0; i < LoadInventoryList.size(); ++i) {
        const Item& entry = *LoadInventoryList[i];
        if (entry.itemValue < 1) {
            engine::Log::warning("Inventory: record entry " + std::to_string(i) + " (" + entry.itemName +
                                 ", id " + std::to_string(entry.itemID) + ") holds " +
                                 std::to_string(entry.itemValue) + " units; skipped");
            continue;
        }
        const int lost = grant(entry.itemID, entry.itemValue, GrantPlacement::NewStacks);
        if (lost > 0 && database() && database()->getItemByID(entry.itemID))
            engine::Log::error("Inventory: no room for " + std::to_string(lost) + " of " + entry.itemName +
                               " from the record");
    }
    isFetch = false;
    stackableSettings();
    updateItemList();
    restorePending_ = false;
    if (writeAfterRestore_) {
        writeAfterRestore_ = false;
        updateDataBaseStroage();
    }
}

void Inventory::takeOverStacks(Inventory& from) {
    if (&from == this) return;
    if (from.restorePending_) {
        from.cancelInvoke("FetchFromdata");
        from.FetchFromdata();
    }
    // Whatever the record would have refilled this panel with is in `from`'s slots now.
    cancelInvoke("FetchFromdata");
    restorePending_ = false;
    recordRestored_ = true;
    const auto source = from.slots();
    const auto target = slots();
    for (size_t i = 0; i < source.size(); ++i) {
        engine::GameObject* view = itemViewOf(source[i]);
        if (!view || view->isDestroying() || view->parentObject() != source[i]) continue;
        engine::GameObject* slot =
            i < target.size() && target[i]->transform().childCount() == 0 ? target[i] : firstFreeSlot();
        if (!slot) {
            engine::Log::error("Inventory: \"" + gameObject()->name() + "\" has no slot for a stack of \"" +
                               from.gameObject()->name() + "\"; it stays there");
            continue;
        }
        view->transform().setParent(&slot->transform(), false);
        view->transform().setLocalPosition(engine::Vector3::zero());
    }
    from.updateItemList();
    updateItemList();
    stackableSettings();
    updateItemSize();
}

void Inventory::finishPendingWrites() {
    if (!restorePending_ || !writeAfterRestore_) return;
    cancelInvoke("FetchFromdata");
    FetchFromdata();
}

void Inventory::HandleHelpDlg(const std::string& itemhelp) {
    HelpWanted.invoke(itemhelp);
}
