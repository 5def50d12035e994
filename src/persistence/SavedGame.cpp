/*
 * Copies the current slot's keys into slot 1 or 2 and shows each slot's date. SaveSlotsData walks
 * slotCopyKeys() and sends each key by its type to one of three setters, which copy the value or
 * clear the target, so an old value does not survive under a copied key. It then writes the played
 * mark and the date, flushes, refreshes the label, shows the indicator and starts LoadFun to hide
 * it again.
 */
#include "persistence/SavedGame.h"

#include <optional>

#include "persistence/DateText.h"
#include "persistence/PrefKeys.h"
#include "platform/core/Log.h"
#include "platform/data/PreferenceStore.h"
#include "platform/ui/Language.h"

namespace {

using engine::Prefs;
using engine::PrefType;

// The type `key` holds, or nothing when it is absent.
std::optional<PrefType> storedType(const std::string& key) {
    // Only an exact match counts; an entry whose key merely begins with `key` is passed over.
    for (const engine::PrefEntry& e : Prefs::store().entries(key))
        if (e.key == key) return e.type;
    return std::nullopt;
}

const char* typeText(PrefType type) {
    switch (type) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        case PrefType::String:
            return "text";
    }
    return "?";
}

// True when `from` exists with `type`; a value of another type is logged and not copied (the game
// reads it as absent, so the target then loses its key as for an absent one).
bool copyable(const std::string& from, PrefType type) {
    // An absent key is normal and returns quietly; only a wrong type is logged.
    const auto held = storedType(from);
    if (!held) return false;
    if (*held == type) return true;
    engine::Log::warning("SavedGame: \"" + from + "\" holds a " + typeText(*held) + ", not a " +
                         typeText(type) + "; not copied");
    return false;
}

}  // namespace

const engine::ClassOperations<SavedGame>& SavedGame::classOperations() {
    using Ops = engine::ClassOperations<SavedGame>;
    static const Ops ops{
        Ops::op("SaveSlotsData", &SavedGame::SaveSlotsData),
        Ops::op("LoadFun", &SavedGame::LoadFun),
    };
    return ops;
}

SavedGame::SavedGame() {
    bindOperations(classOperations());
}

void SavedGame::onEnable() {
    showDate(SaveSlot1_Text, 1);
    showDate(SaveSlot2_Text, 2);
}

void SavedGame::showDate(const engine::Ref<engine::Text>& label, int slot) const {
    const std::string key = keys::slotTime.nameFor(slot);
    if (!Prefs::hasKey(key)) return;
    if (engine::Text* text = label.get()) engine::texts::show(*text, slotDateCaption(Prefs::getString(key)));
}

void SavedGame::SaveSlotsData(int slot) {
    if (slot != 1 && slot != 2) {
        engine::Log::warning("SavedGame: no save slot " + std::to_string(slot) + "; nothing copied");
        return;
    }
    for (const KeyInfo& k : slotCopyKeys()) {
        const std::string id(k.base);
        switch (k.type) {
            case KeyType::Int:
                setIntValue(id, slot);
                break;
            case KeyType::Float:
                setFloatValue(id, slot);
                break;
            case KeyType::String:
                setStringValue(id, slot);
                break;
        }
    }
    // solt and slotTime are not in slotCopyKeys(), so they are set here. The date must be stored
    // before showDate runs below, because showDate reads it back from the store.
    Prefs::setInt(keys::solt.nameFor(slot), 1);
    Prefs::setString(keys::slotTime.nameFor(slot), currentDateTimeText());
    // The copy replaces a whole saved game: on disk now, not at the next periodic flush.
    if (!Prefs::flush())
        engine::Log::error("SavedGame: the copy into slot " + std::to_string(slot) + " is not saved yet");
    // A failed flush is only logged, so the label and the indicator still follow.
    showDate(slot == 1 ? SaveSlot1_Text : SaveSlot2_Text, slot);
    if (engine::GameObject* indicator = SaveGameLoading.get()) indicator->setActive(true);
    startRoutine(LoadFun());
}

void SavedGame::setIntValue(const std::string& id, int slot) {
    // With slot 1 current and slot 2 as target, "BagPack" copies "BagPack1" to "BagPack2".
    const std::string from = slotKey(id);
    const std::string to = slotKey(id, slot);
    // A BagPack of the wrong type is treated like an absent one: the target gets 1, the small
    // backpack.
    if (copyable(from, PrefType::Int))
        Prefs::setInt(to, Prefs::getInt(from, 0));
    else if (id == keys::bagPack.base())
        Prefs::setInt(to, keys::bagPack.fallback());
    else
        Prefs::deleteKey(to);
}

void SavedGame::setStringValue(const std::string& id, int slot) {
    const std::string from = slotKey(id);
    const std::string to = slotKey(id, slot);
    // Deleting matters for keys tested by presence: storing empty text for an absent "Shelter1"
    // would make the target's shelter count as built.
    if (copyable(from, PrefType::String))
        Prefs::setString(to, Prefs::getString(from));
    else
        Prefs::deleteKey(to);
}

void SavedGame::setFloatValue(const std::string& id, int slot) {
    const std::string from = slotKey(id);
    const std::string to = slotKey(id, slot);
    // Deleting keeps an idle station idle: an absent "MeatTimer1" stays absent in the target
    // instead of becoming a stored 0.
    if (copyable(from, PrefType::Float))
        Prefs::setFloat(to, Prefs::getFloat(from, 0.0f));
    else
        Prefs::deleteKey(to);
}

engine::Routine SavedGame::LoadFun() {
    co_await engine::realSeconds(1);  // saving happens in the pause dialog, with game time stopped
    // The reference is looked up after the wait, not before it, since the indicator may be gone by
    // then.
    if (engine::GameObject* indicator = SaveGameLoading.get()) indicator->setActive(false);
}
