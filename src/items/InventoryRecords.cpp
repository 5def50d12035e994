/*
 * Saves the inventory and storage item lists as JSON text in the preferences and reads them back,
 * each under its own key. A save takes its list from a record asset and passes it to writeRecord,
 * which first looks at the text about to be replaced: unreadable text is copied aside, while
 * readable text hands on its entries of unknown items. A load goes through readRecord into
 * LoadInventoryList or LoadStorageList, which stays as it was when nothing could be read.
 */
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
    // A load that yields nothing leaves the field null, so the next call tries again.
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
    // With exceptions off, text that does not parse gives a value that is no object, so empty or
    // broken text ends at the early return below.
    const engine::json::Value old = engine::json::Value::parse(replaced, nullptr, false);
    const auto entries = old.is_object() ? old.find("Items") : old.end();
    if (entries == old.end() || !entries->is_array()) return written;
    const auto database = engine::Resources::load<ItemDataBaseList>("ItemDatabase");
    engine::json::Value out = engine::json::Value::parse(written, nullptr, false);
    if (!database || !out.is_object() || !out["Items"].is_array()) return written;
    size_t kept = 0;
    for (const engine::json::Value& entry : *entries) {
        const auto id = entry.is_object() ? entry.find("itemID") : entry.end();
        // Without an integer id an entry cannot be looked up, so it is not carried over.
        if (id == entry.end() || !id->is_number_integer()) continue;
        if (database->getItemByID(id->get<int32_t>())) continue;
        out["Items"].push_back(entry);
        ++kept;
    }
    // With nothing added, the text goes back exactly as it was given instead of being dumped anew.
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
        // Empty text needs no backup; it takes the other branch, where it has no entries to add.
        // After damaged text the new list is written alone.
        if (!current.empty() && !JsonHelper::FromJson(current, &why))
            keepDamagedText(key, current, why);
        else
            text = withUnknownEntries(text, current);
    }
    // A backup made above was set before this line, so the one flush below covers both texts.
    engine::Prefs::setString(key, text);
    engine::Prefs::flush();
}

void Inventory::SaveInventoryData() {
    loadList(inventoryRecord, "InventoryStorage");
    // This is a copy of the list, so the craft grid stacks appended below reach the record without
    // growing the asset's own list.
    std::vector<ItemPtr> record = inventoryRecord ? inventoryRecord->itemList : std::vector<ItemPtr>{};
    for (const CraftGrid* grid : engine::GameObject::findObjectsOfType<CraftGrid>(true))
        if (const Inventory* slots = grid->getComponent<Inventory>())
            for (ItemPtr& item : slots->stacksInSlots()) record.push_back(std::move(item));
    writeRecord(keys::dataInventory.name(), record);
}

void Inventory::SaveStorageData() {
    loadList(storageRecord, "PlayerStorage");
    writeRecord(keys::dataStorage.name(), storageRecord ? storageRecord->itemList : std::vector<ItemPtr>{});
}

// ---- reading ----

bool Inventory::readRecord(const std::string& key, std::vector<ItemPtr>& into) {
    if (!engine::Prefs::hasKey(key)) return false;
    const std::string text = engine::Prefs::getString(key);
    std::string why;
    auto items = JsonHelper::FromJson(text, &why);
    if (!items) {
        keepDamagedText(key, text, why);
        // No record write follows here, so the backup needs its own flush. The damaged text also
        // stays under its key until the next save.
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

