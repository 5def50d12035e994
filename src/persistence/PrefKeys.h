#pragma once
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "persistence/SlotKeys.h"
#include "platform/data/PreferenceStore.h"

// Every preference key the game reads or writes, with the value a read of an absent key yields.
// Slot-scoped keys are formed with the current slot at each access; global keys carry no suffix.
// Flags stored as text are tested by presence (exists()) or by exact text, as their readers say.

enum class KeyType { Int, Float, String };
enum class KeyScope { Slot, Global };

// What the slot copy and the new-game wipe do with a slot-scoped key, combined with |.
enum class KeyFlags : unsigned {
    None = 0,
    Copied = 1u << 0,  // copied by the save-slot copy
    Reset = 1u << 1,   // deleted when a new game starts on the slot
};
constexpr KeyFlags operator|(KeyFlags a, KeyFlags b) {
    return static_cast<KeyFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
// True when `flags` holds every flag of `wanted`.
constexpr bool hasFlags(KeyFlags flags, KeyFlags wanted) {
    return (static_cast<unsigned>(flags) & static_cast<unsigned>(wanted)) == static_cast<unsigned>(wanted);
}

struct KeyInfo {
    std::string_view base;
    KeyType type;
    KeyScope scope;
    bool copied;  // copied by the save-slot copy
    bool reset;   // deleted when a new game starts on the slot
};

// A typed key: Value is int, float or std::string_view (read back as std::string).
template <class Value>
class PrefKey {
public:
    using Stored = std::conditional_t<std::is_same_v<Value, std::string_view>, std::string, Value>;

    constexpr PrefKey(std::string_view base, Value fallback, KeyScope scope, KeyFlags flags)
        : info_{base, typeOf(), scope, hasFlags(flags, KeyFlags::Copied), hasFlags(flags, KeyFlags::Reset)},
          fallback_(fallback) {}

    constexpr const KeyInfo& info() const { return info_; }
    constexpr std::string_view base() const { return info_.base; }
    constexpr Value fallback() const { return fallback_; }

    // Returns the key as stored now: the base, plus the current slot for slot-scoped keys.
    std::string name() const {
        return info_.scope == KeyScope::Slot ? slotKey(info_.base) : std::string(info_.base);
    }
    // Returns the key of `slot` (global keys ignore it).
    std::string nameFor(int slot) const {
        return info_.scope == KeyScope::Slot ? slotKey(info_.base, slot) : std::string(info_.base);
    }

    // Returns the stored value, or the documented default when the key is absent.
    Stored get() const { return read(name(), fallback_); }
    // Returns the stored value, or `otherDefault` when the key is absent (for readers that differ).
    Stored get(Value otherDefault) const { return read(name(), otherDefault); }
    // Stores `value` under the current key; leaves other slots alone.
    void set(const Stored& value) const { write(name(), value); }
    // True when the current key holds a value.
    bool exists() const { return engine::Prefs::hasKey(name()); }
    // Deletes the current key; other slots keep theirs.
    void erase() const { engine::Prefs::deleteKey(name()); }

private:
    static constexpr KeyType typeOf() {
        if constexpr (std::is_same_v<Value, int>)
            return KeyType::Int;
        else if constexpr (std::is_same_v<Value, float>)
            return KeyType::Float;
        else
            return KeyType::String;
    }
    static Stored read(const std::string& key, Value fallback) {
        if constexpr (std::is_same_v<Value, int>)
            return engine::Prefs::getInt(key, fallback);
        else if constexpr (std::is_same_v<Value, float>)
            return engine::Prefs::getFloat(key, fallback);
        else
            return engine::Prefs::getString(key, std::string(fallback));
    }
    static void write(const std::string& key, const Stored& value) {
        if constexpr (std::is_same_v<Value, int>)
            engine::Prefs::setInt(key, value);
        else if constexpr (std::is_same_v<Value, float>)
            engine::Prefs::setFloat(key, value);
        else
            engine::Prefs::setString(key, value);
    }

    KeyInfo info_;
    Value fallback_;
};

using IntKey = PrefKey<int>;
using FloatKey = PrefKey<float>;
using StringKey = PrefKey<std::string_view>;

namespace keys {

// Progress. Mission runs 0 (before the intro) to 25; LastMission is 25 once the last one is done.
inline constexpr IntKey mission{"Mission", 0, KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr IntKey lastMission{"LastMission", 0, KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr IntKey allCounter{"AllCounter", 0, KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};

// Tool wear (uses since crafted) and ownership ("Yes" owned, "No" broken).
inline constexpr IntKey axeCount{"AxeCount", 0, KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr IntKey pickAxeCount{"PickAxeCount", 0, KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr IntKey knifeCount{"KnifeCount", 0, KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr IntKey bowCount{"BowCount", 0, KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey axeHave{"AxeHave", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey pickAxeHave{"PickAxeHave", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey knifeHave{"KnifeHave", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey bowHave{"BowHave", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};

// Structures and outfits: "Done" once built or made; presence is the test.
inline constexpr StringKey storagebox{"Storagebox", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey shelter{"Shelter", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey campfire{"Campfire", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey tanningrack{"Tanningrack", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey boat{"Boat", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey clothes1{"Clothes1", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey clothes{"Clothes", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};

// Tutorial stages ("Yes" when finished; presence is the test) and the one-time tutorial scene
// ("Yes" due, "No" shown). The scene flow reads TutorialScene with "Yes"; missions test presence.
inline constexpr StringKey tutorial1{"Tutorial1", "", KeyScope::Slot, KeyFlags::Copied};
inline constexpr StringKey tutorial2{"Tutorial2", "", KeyScope::Slot, KeyFlags::Copied};
inline constexpr StringKey tutorialScene{"TutorialScene", "Yes", KeyScope::Slot, KeyFlags::Copied};

// Inventory, storage box and worn-item records (JSON text).
inline constexpr StringKey dataInventory{"DataInventory", "", KeyScope::Slot,
                                         KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey dataStorage{"DataStorage", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey dataEquipment{"DataEquipment", "", KeyScope::Slot,
                                         KeyFlags::Copied | KeyFlags::Reset};

// Vitals as fullness 0..100; 0 or less means nothing stored. Hunger and thirst hold 100 minus the
// character's level.
inline constexpr FloatKey health{"Health", 0.0f, KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr FloatKey hunger{"Hunger", 0.0f, KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr FloatKey thirst{"Thirst", 0.0f, KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};

// Help cards: "Done" once shown; presence is the test.
inline constexpr StringKey appleHelp{"AppleHelp", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey coconutHelp{"CoconutHelp", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey fiberHelp{"FiberHelp", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey metalHelp{"MetalHelp", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey stoneHelp{"StoneHelp", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr StringKey woodHelp{"WoodHelp", "", KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};

// Backpack: 1 small, 2 large.
inline constexpr IntKey bagPack{"BagPack", 1, KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};

// Station progress 0..1 while under way; absent otherwise.
inline constexpr FloatKey meatTimer{"MeatTimer", 0.0f, KeyScope::Slot, KeyFlags::Copied | KeyFlags::Reset};
inline constexpr FloatKey leatherTimer{"LeatherTimer", 0.0f, KeyScope::Slot,
                                       KeyFlags::Copied | KeyFlags::Reset};

// The slot list: Solt is 1 once the slot was played or saved into; Time is its last date.
inline constexpr IntKey solt{"Solt", 0, KeyScope::Slot, KeyFlags::Reset};
inline constexpr StringKey slotTime{"Time", "", KeyScope::Slot, KeyFlags::None};

// Settings and other global keys. Mode "Second" (also while absent) is the third-person view, any
// other text the first-person view.
inline constexpr IntKey graphic{"Graphic", 1, KeyScope::Global, KeyFlags::None};
inline constexpr FloatKey volume{"Volume", 0.7f, KeyScope::Global, KeyFlags::None};
inline constexpr IntKey sound{"sound", 0, KeyScope::Global, KeyFlags::None};
inline constexpr StringKey mode{"Mode", "Second", KeyScope::Global, KeyFlags::None};
// How ground items are picked up, stored as one of two words (the first spelt as the saves have it):
// by the pick-up button, or on touch.
inline constexpr char kManualPickUp[] = "Mannual";
inline constexpr char kAutoPickUp[] = "Auto";
inline constexpr StringKey pickItemMode{"PickItemMode", kManualPickUp, KeyScope::Global, KeyFlags::None};
// The language the player chose in the settings, "zh" or "en"; absent until a choice is made.
inline constexpr StringKey language{"Language", "", KeyScope::Global, KeyFlags::None};
inline constexpr StringKey dailyReward{"DailyReward", "", KeyScope::Global, KeyFlags::None};
// The local date ("YYYY-MM-DD") the daily reward was last taken; a later day brings it back.
inline constexpr StringKey dailyRewardDate{"DailyRewardDate", "", KeyScope::Global, KeyFlags::None};
inline constexpr IntKey spinValue{"SpinValue", 0, KeyScope::Global, KeyFlags::None};
inline constexpr StringKey spinTemp{"SpinTemp", "", KeyScope::Global, KeyFlags::None};
inline constexpr StringKey privcy{"Privcy", "", KeyScope::Global, KeyFlags::None};
inline constexpr IntKey isAdsPlay{"isAdsPlay", 0, KeyScope::Global, KeyFlags::None};
inline constexpr StringKey rateUs{"RateUS", "", KeyScope::Global, KeyFlags::None};

}  // namespace keys

// Returns every key of the game, slot-scoped ones first.
std::span<const KeyInfo> allKeys();

// Returns the slot-scoped keys a new game deletes, in the order the main menu deletes them.
std::span<const KeyInfo> slotResetKeys();

// Returns the slot-scoped keys a new game leaves in place.
std::span<const KeyInfo> slotKeptKeys();

// Returns the slot-scoped keys the save-slot copy copies, in the order it copies them.
std::span<const KeyInfo> slotCopyKeys();

// Deletes the reset keys of `slot` (whatever slot is current), stored in one commit, and leaves every
// other key alone.
void wipeSlot(int slot);
