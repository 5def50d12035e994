/*
 * Fills a SlotModel from record text and writes it back. Known items enter as grants, while
 * entries with an unknown id are kept as raw text in the model and appended after the stacks on
 * writing, so they survive a read and a write.
 */
#include "items/SlotRecord.h"

#include "items/RecordText.h"
#include "platform/data/Json.h"

RecordRead readRecord(const std::string& text, const ItemDataBaseList& database, SlotModel& model) {
    RecordRead result;
    const engine::json::Value parsed = engine::json::Value::parse(text, nullptr, false);
    const auto entries = parsed.is_object() ? parsed.find("Items") : parsed.end();
    if (entries == parsed.end() || !entries->is_array()) {
        // The first parse yields no message, so the text is read again just for its error; the
        // fixed wording covers the case where that leaves none.
        JsonHelper::FromJson(text, &result.error);
        if (result.error.empty()) result.error = "no \"Items\" array";
        return result;
    }
    result.read = true;
    for (const engine::json::Value& entry : *entries) {
        Item stored;
        if (!entry.is_object() || !engine::json::fromValue(entry, stored)) continue;
        const auto kind = database.getItemByID(stored.itemID);
        if (!kind) {
            model.keptEntries.push_back(entry.dump());
            continue;
        }
        if (stored.itemValue < 1) {
            ++result.skipped;
            continue;
        }
        // With a maxStack of 20, an entry of 45 becomes stacks of 20, 20 and 5; with two free
        // slots the last 5 count as lost.
        result.lostUnits += model.grant(*kind, stored.itemValue, GrantPlacement::NewStacks);
    }
    return result;
}

std::string recordText(const SlotModel& model) {
    const std::string written = JsonHelper::ToJson(model.stacks());
    if (model.keptEntries.empty()) return written;
    engine::json::Value out = engine::json::Value::parse(written, nullptr, false);
    for (const std::string& entry : model.keptEntries)
        out["Items"].push_back(engine::json::Value::parse(entry, nullptr, false));
    return out.dump();
}
