/*
 * Pins down the preference key table: how a key's stored name is formed, what it reads as when
 * absent, and which keys a slot wipe deletes. Expected names, defaults and lists are written out
 * by hand here and compared with the table, so adding or changing a key means updating both sides.
 * The fixture gives each test an empty store with slot 1 current, and tests move between slots by
 * assigning slotvalue.
 */
#include "persistence/PrefKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "persistence/SlotFixture.h"

namespace {

using engine::Prefs;
using engine::PrefValue;

using SlotKeysTest = SlotFixture;

TEST_F(SlotKeysTest, KeyIsFormedFromTheSlotAtEachAccess) {
    const struct {
        int slot;
        const char* expected;
    } cases[] = {{1, "AxeCount1"}, {2, "AxeCount2"}, {0, "AxeCount0"}};
    // The same key object is asked again after each slot change, so a name cached at construction
    // would fail on the second case.
    for (const auto& c : cases) {
        MainMenuController::slotvalue = c.slot;
        EXPECT_EQ(slotKey("AxeCount"), c.expected);
        EXPECT_EQ(keys::axeCount.name(), c.expected);
    }
    // Volume is shared by all slots: its name has no suffix, even when a slot is passed
    // explicitly.
    EXPECT_EQ(keys::volume.name(), "Volume");
    EXPECT_EQ(keys::volume.nameFor(2), "Volume");
    EXPECT_EQ(keys::mission.nameFor(2), "Mission2");
}

TEST_F(SlotKeysTest, ReadsAndWritesFollowTheCurrentSlot) {
    keys::axeHave.set("Yes");
    EXPECT_EQ(Prefs::getString("AxeHave1"), "Yes");
    EXPECT_FALSE(Prefs::hasKey("AxeHave2"));

    MainMenuController::slotvalue = 2;
    EXPECT_FALSE(keys::axeHave.exists());
    // Slot 1 holds "Yes" at this point, so the empty result shows that a read does not fall back
    // to another slot.
    EXPECT_EQ(keys::axeHave.get(), "");
    keys::mission.set(7);

    MainMenuController::slotvalue = 1;
    EXPECT_EQ(keys::axeHave.get(), "Yes");
    EXPECT_EQ(keys::mission.get(), 0);
    // Erasing also follows the current slot: AxeHave1 goes, while Mission2, written under slot 2,
    // keeps its 7.
    keys::axeHave.erase();
    EXPECT_FALSE(Prefs::hasKey("AxeHave1"));
    EXPECT_EQ(Prefs::getInt("Mission2"), 7);
}

// The documented default of every key, written out independently of the key table.
struct DefaultCase {
    std::string base;
    // Reading is deferred to the call, so the value comes from the store as the running test has
    // left it.
    std::function<PrefValue()> read;
    PrefValue expected;
};

// Puts keys of different value types into one list by wrapping the result of get in a PrefValue.
// The lambda holds the key by reference, so the key must outlive the returned case.
template <class Key>
DefaultCase caseOf(const Key& key, PrefValue expected) {
    return {std::string(key.base()), [&key] { return PrefValue(key.get()); }, std::move(expected)};
}

// The literal's type matters as well as its value: 0 stands for an int key and 0.0f for a float
// key, and the table test compares that type with the one listed.
std::vector<DefaultCase> documentedDefaults() {
    using namespace keys;
    return {
        caseOf(mission, 0),
        caseOf(lastMission, 0),
        caseOf(allCounter, 0),
        caseOf(axeCount, 0),
        caseOf(pickAxeCount, 0),
        caseOf(knifeCount, 0),
        caseOf(bowCount, 0),
        caseOf(axeHave, ""),
        caseOf(pickAxeHave, ""),
        caseOf(knifeHave, ""),
        caseOf(bowHave, ""),
        caseOf(storagebox, ""),
        caseOf(shelter, ""),
        caseOf(campfire, ""),
        caseOf(tanningrack, ""),
        caseOf(boat, ""),
        caseOf(clothes1, ""),
        caseOf(clothes, ""),
        caseOf(tutorial1, ""),
        caseOf(tutorial2, ""),
        caseOf(tutorialScene, "Yes"),
        caseOf(dataInventory, ""),
        caseOf(dataStorage, ""),
        caseOf(dataEquipment, ""),
        caseOf(health, 0.0f),
        caseOf(hunger, 0.0f),
        caseOf(thirst, 0.0f),
        caseOf(appleHelp, ""),
        caseOf(coconutHelp, ""),
        caseOf(fiberHelp, ""),
        caseOf(metalHelp, ""),
        caseOf(stoneHelp, ""),
        caseOf(woodHelp, ""),
        caseOf(bagPack, 1),
        caseOf(meatTimer, 0.0f),
        caseOf(leatherTimer, 0.0f),
        caseOf(solt, 0),
        caseOf(slotTime, ""),
        caseOf(graphic, 1),
        caseOf(volume, 0.7f),
        caseOf(sound, 0),
        caseOf(mode, "Second"),
        caseOf(pickItemMode, "Mannual"),
        caseOf(dailyReward, ""),
        caseOf(spinValue, 0),
        caseOf(spinTemp, ""),
        caseOf(privcy, ""),
        caseOf(isAdsPlay, 0),
        caseOf(rateUs, ""),
        caseOf(dailyRewardDate, ""),
        caseOf(language, ""),
    };
}

TEST_F(SlotKeysTest, FreshInstallReadsEveryDocumentedDefault) {
    for (const DefaultCase& c : documentedDefaults()) {
        SCOPED_TRACE(c.base);
        EXPECT_EQ(c.read(), c.expected);
    }
    EXPECT_TRUE(Prefs::store().entries().empty()) << "reading a default must not create the key";
}

TEST_F(SlotKeysTest, KeyTableListsEveryKeyOnceWithItsType) {
    std::set<std::string> documented;
    // Collecting into sets makes the comparison independent of table order; duplicates are caught
    // separately by the insert below.
    for (const DefaultCase& c : documentedDefaults()) documented.insert(c.base);

    std::set<std::string> listed;
    for (const KeyInfo& k : allKeys()) {
        EXPECT_TRUE(listed.insert(std::string(k.base)).second) << k.base << " listed twice";
    }
    EXPECT_EQ(listed, documented);

    for (const DefaultCase& c : documentedDefaults()) {
        for (const KeyInfo& k : allKeys()) {
            if (k.base != c.base) continue;
            SCOPED_TRACE(c.base);
            // Relies on KeyType's enumerators having the same order as the alternatives of
            // PrefValue. Reordering either one alone breaks this check.
            EXPECT_EQ(static_cast<int>(k.type), static_cast<int>(c.expected.index()));
        }
    }
}

TEST_F(SlotKeysTest, OtherDefaultIsUsedOnlyWhenTheKeyIsAbsent) {
    EXPECT_EQ(keys::health.get(100.0f), 100.0f);
    // The caller's default replaces the documented one: mode normally reads "Second" when absent,
    // but here it reads as empty.
    EXPECT_EQ(keys::mode.get(""), "");
    keys::health.set(42.5f);
    keys::mode.set("First");
    EXPECT_EQ(keys::health.get(100.0f), 42.5f);
    EXPECT_EQ(keys::mode.get(""), "First");
}

// The keys the main menu's wipe deletes, in its order, and the ones it keeps.
const std::vector<std::string> kWipedBases = {
    "Mission",    "Clothes1",    "Clothes",    "Shelter",       "Campfire",     "Tanningrack",   "Boat",
    "Storagebox", "AxeCount",    "AxeHave",    "PickAxeHave",   "PickAxeCount", "BowHave",       "BowCount",
    "KnifeHave",  "KnifeCount",  "AllCounter", "DataInventory", "DataStorage",  "DataEquipment", "Thirst",
    "Health",     "Hunger",      "AppleHelp",  "CoconutHelp",   "FiberHelp",    "MetalHelp",     "StoneHelp",
    "WoodHelp",   "LastMission", "BagPack",    "LeatherTimer",  "MeatTimer",
    "Solt"};
const std::set<std::string> kKeptBases = {"Tutorial1", "Tutorial2", "TutorialScene", "Time"};

// Stores a value that differs from the key's documented default. A key without slot scope ignores
// the slot, so calling this for slots 1 and 2 writes it once and then again under the same name.
void storeSomething(const KeyInfo& k, int slot) {
    const std::string key = k.scope == KeyScope::Slot ? slotKey(k.base, slot) : std::string(k.base);
    switch (k.type) {
        case KeyType::Int:
            Prefs::setInt(key, 3);
            break;
        case KeyType::Float:
            Prefs::setFloat(key, 3.5f);
            break;
        case KeyType::String:
            Prefs::setString(key, "Done");
            break;
    }
}

TEST_F(SlotKeysTest, ResetListIsTheMenuWipeInOrderAndMatchesTheResetColumn) {
    std::vector<std::string> listed;
    for (const KeyInfo& k : slotResetKeys()) listed.emplace_back(k.base);
    EXPECT_EQ(listed, kWipedBases);

    std::set<std::string> flagged, kept;
    for (const KeyInfo& k : allKeys()) {
        // Keys shared by all slots belong to neither list, so they must not be counted as kept.
        if (k.scope != KeyScope::Slot) continue;
        (k.reset ? flagged : kept).insert(std::string(k.base));
    }
    EXPECT_EQ(flagged, std::set<std::string>(kWipedBases.begin(), kWipedBases.end()));
    EXPECT_EQ(kept, kKeptBases);

    std::set<std::string> keptListed;
    for (const KeyInfo& k : slotKeptKeys()) keptListed.insert(std::string(k.base));
    EXPECT_EQ(keptListed, kKeptBases);
}

TEST_F(SlotKeysTest, WipeOfSlotOneDeletesExactlyItsResetKeys) {
    for (const KeyInfo& k : allKeys()) {
        storeSomething(k, 1);
        storeSomething(k, 2);
    }
    // This is a copy, so it still lists the deleted entries after the wipe.
    const auto before = Prefs::store().entries();
    MainMenuController::slotvalue = 2;  // the wipe names its slot; the current one does not matter

    wipeSlot(1);

    std::set<std::string> expectedGone;
    // The suffix is added even when a base already ends in a digit: "Clothes" becomes "Clothes1",
    // while the base "Clothes1" becomes "Clothes11".
    for (const std::string& base : kWipedBases) expectedGone.insert(base + "1");
    std::set<std::string> gone;
    // Walking all earlier entries, not just the expected ones, also catches a shared key or a slot
    // 2 key deleted by mistake.
    for (const engine::PrefEntry& e : before)
        if (!Prefs::hasKey(e.key)) gone.insert(e.key);
    EXPECT_EQ(gone, expectedGone);
    for (const std::string& base : kKeptBases) EXPECT_TRUE(Prefs::hasKey(base + "1")) << base;
    EXPECT_EQ(Prefs::getInt("Mission2"), 3);
    EXPECT_EQ(Prefs::getString("DataInventory2"), "Done");
    EXPECT_EQ(MainMenuController::slotvalue, 2);
}

}  // namespace
