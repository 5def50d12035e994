/*
 * Exercises saving a game by copying the current slot's keys to a chosen slot, together with the
 * pause screen that shows the result. A save goes through the copy list, replaces or removes each
 * target key, marks the target with its own Solt and date, then updates that slot's label and
 * shows the indicator for a while. The fixture builds the screen inactive, so tests that need it
 * visible store their data first and then activate it.
 */
#include "persistence/SavedGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "persistence/DateText.h"
#include "persistence/PrefKeys.h"
#include "persistence/SlotFixture.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/data/PreferenceStore.h"

namespace {

using engine::GameObject;
using engine::Prefs;

// The pause screen: the copy component with its two date labels and the saving indicator.
class SavedGameTest : public SlotFixture {
protected:
    void SetUp() override {
        SlotFixture::SetUp();
        GameObject* screen = GameObject::create("PauseScreen");
        screen->setActive(false);
        label1 = GameObject::create("Slot1", &screen->transform())->addComponent<engine::Text>();
        label2 = GameObject::create("Slot2", &screen->transform())->addComponent<engine::Text>();
        indicator = GameObject::create("SaveGameLoading", &screen->transform());
        indicator->setActive(false);
        // Placeholder texts let a test tell a label that was left alone from one that was
        // rewritten.
        label1->text = "label 1";
        label2->text = "label 2";
        saved = screen->addComponent<SavedGame>();
        saved->SaveSlot1_Text = label1;
        saved->SaveSlot2_Text = label2;
        saved->SaveGameLoading = indicator;
        this->screen = screen;
    }

    engine::Engine engine;
    GameObject* screen = nullptr;
    engine::Text* label1 = nullptr;
    engine::Text* label2 = nullptr;
    GameObject* indicator = nullptr;
    SavedGame* saved = nullptr;
};

TEST_F(SavedGameTest, CopyOrderIsTheDocumentedOneAndCoversTheCopiedColumn) {
    const std::vector<std::string> expected = {
        "Mission",     "LastMission", "AllCounter",    "AxeCount",      "AxeHave",      "PickAxeCount",
        "PickAxeHave", "BowCount",    "BowHave",       "KnifeCount",    "KnifeHave",    "Storagebox",
        "Shelter",     "Campfire",    "Tanningrack",   "Clothes1",      "Clothes",      "Boat",
        "Health",      "Hunger",      "Thirst",        "AppleHelp",     "CoconutHelp",  "FiberHelp",
        "MetalHelp",   "StoneHelp",   "WoodHelp",      "DataInventory", "DataStorage",  "DataEquipment",
        "Tutorial1",   "Tutorial2",   "TutorialScene", "BagPack",       "LeatherTimer", "MeatTimer"};
    std::vector<std::string> listed;
    for (const KeyInfo& k : slotCopyKeys()) listed.emplace_back(k.base);
    EXPECT_EQ(listed, expected);

    // The copied flag and the copy list must name the same keys, but the table may be in another
    // order, so both sides are sorted first.
    std::vector<std::string> flagged;
    for (const KeyInfo& k : allKeys())
        if (k.copied) flagged.emplace_back(k.base);
    std::sort(flagged.begin(), flagged.end());
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(flagged, listed);
}

TEST_F(SavedGameTest, CopyCarriesEveryCopiedKeyWithItsType) {
    // The counter gives each key its own value, so a copy that mixed up two keys would be noticed.
    // AllCounter, third in the list, gets 3, and Health, nineteenth, gets 19.25.
    int n = 0;
    for (const KeyInfo& k : slotCopyKeys()) {
        const std::string key = slotKey(k.base, 1);
        ++n;
        switch (k.type) {
            case KeyType::Int:
                Prefs::setInt(key, n);
                break;
            case KeyType::Float:
                Prefs::setFloat(key, n + 0.25f);
                break;
            case KeyType::String:
                Prefs::setString(key, "v" + std::to_string(n));
                break;
        }
    }
    // Time and Solt are not in the copy list. Giving slot 1 recognizable values shows that the
    // target gets fresh ones: Solt2 is 1, not 7.
    Prefs::setString("Time1", "old date 1");
    Prefs::setInt("Solt1", 7);

    saved->SaveSlotsData(2);

    for (const KeyInfo& k : slotCopyKeys()) {
        SCOPED_TRACE(std::string(k.base));
        const std::string from = slotKey(k.base, 1), to = slotKey(k.base, 2);
        switch (k.type) {
            case KeyType::Int:
                // The fallback differs from anything stored above, so a target key that was never
                // written cannot pass as equal.
                EXPECT_EQ(Prefs::getInt(to, -1), Prefs::getInt(from));
                break;
            case KeyType::Float:
                EXPECT_EQ(Prefs::getFloat(to, -1), Prefs::getFloat(from));
                break;
            case KeyType::String:
                EXPECT_EQ(Prefs::getString(to, "absent"), Prefs::getString(from));
                break;
        }
    }
    EXPECT_EQ(Prefs::getInt("Solt2"), 1);
    EXPECT_NE(Prefs::getString("Time2"), "old date 1");
    EXPECT_EQ(Prefs::getInt("Solt1"), 7);
    EXPECT_EQ(Prefs::getString("Time1"), "old date 1");
}

TEST_F(SavedGameTest, TargetBecomesAnExactCopyAndKeepsNothingOfItsOldGame) {
    Prefs::setInt("Mission1", 9);
    // The old game of slot 2: a built boat, the large bag, vitals, a backpack, tools.
    Prefs::setString("Boat2", "Done");
    Prefs::setInt("BagPack2", 2);
    Prefs::setFloat("Health2", 55.0f);
    Prefs::setString("DataInventory2", "{\"Items\":[]}");
    Prefs::setInt("AxeCount2", 3);
    Prefs::setString("AxeHave2", "Yes");
    Prefs::setFloat("MeatTimer2", 0.5f);

    saved->SaveSlotsData(2);

    EXPECT_EQ(Prefs::getInt("Mission2"), 9);
    EXPECT_EQ(Prefs::getInt("BagPack2"), 1) << "an absent backpack level copies as the small backpack";
    for (const KeyInfo& k : slotCopyKeys()) {
        // These two are the exceptions: Mission has a source value, and BagPack is written as 1
        // even without one. The other copied keys are absent in slot 1 and so must disappear from
        // slot 2.
        if (k.base == "Mission" || k.base == "BagPack") continue;
        EXPECT_FALSE(Prefs::hasKey(slotKey(k.base, 2))) << k.base << " of the old game survived";
    }
    EXPECT_FALSE(Prefs::store().hasPendingChanges()) << "the copy is flushed when it is done";
}

// Source and target are the same slot here, so clearing the target before reading the source would
// lose the game. Mission1 must still be 12 afterwards.
TEST_F(SavedGameTest, CopyOntoTheCurrentSlotKeepsItsValuesAndRefreshesItsDate) {
    Prefs::setInt("Mission1", 12);
    Prefs::setString("Time1", "old date");
    screen->setActive(true);

    saved->SaveSlotsData(1);

    EXPECT_EQ(Prefs::getInt("Mission1"), 12);
    // Slot 1 had no BagPack, so even a copy onto itself writes the default level.
    EXPECT_EQ(Prefs::getInt("BagPack1"), 1);
    EXPECT_NE(Prefs::getString("Time1"), "old date");
    EXPECT_EQ(label1->text, engine::texts::shown(slotDateCaption(Prefs::getString("Time1"))));
    EXPECT_EQ(label2->text, "label 2");
}

// A stored value of the wrong type counts as absent. The text in Mission1 therefore removes the 5
// in Mission2, and the float in BagPack1 turns the 2 in BagPack2 into the default 1 instead of
// carrying 2 over.
TEST_F(SavedGameTest, ValueOfAnotherTypeIsLoggedAndCopiedAsTheAbsentKeyItReadsAs) {
    engine::LogCapture log;
    Prefs::setString("Mission1", "twelve");
    Prefs::setInt("Mission2", 5);
    Prefs::setFloat("BagPack1", 2.0f);
    Prefs::setInt("BagPack2", 2);

    saved->SaveSlotsData(2);

    EXPECT_FALSE(Prefs::hasKey("Mission2"));
    EXPECT_EQ(Prefs::getInt("BagPack2"), 1);
    EXPECT_TRUE(log.contains("Mission1"));
    EXPECT_TRUE(log.contains("BagPack1"));
}

TEST_F(SavedGameTest, SavingShowsTheDateAndTheIndicatorForOneRealSecondEvenWithGameTimeStopped) {
    screen->setActive(true);
    label2->text = "新游戏";
    engine::Time::setTimeScale(0);  // saving is done from the pause dialog, which stops game time

    saved->SaveSlotsData(2);

    EXPECT_EQ(label2->text, engine::texts::shown(slotDateCaption(Prefs::getString("Time2"))));
    EXPECT_FALSE(label2->text.empty());
    // Only the label of the saved slot changes; slot 1 has no stored date, so activating the
    // screen left its placeholder too.
    EXPECT_EQ(label1->text, "label 1");
    EXPECT_TRUE(indicator->activeSelf());
    engine.runFrames(50);  // 0.83 s
    EXPECT_TRUE(indicator->activeSelf());
    // That makes 65 frames, about 1.08 s, just past the one-second wait.
    engine.runFrames(15);
    EXPECT_FALSE(indicator->activeSelf()) << "the wait runs in real time";
    // The time scale is engine-wide state, so normal speed is set again before the test ends.
    engine::Time::setTimeScale(1);
}

TEST_F(SavedGameTest, EnablingShowsTheStoredDatesOnly) {
    Prefs::setString("Time2", "12/23/2026 7:05:09 PM");
    // Activating the screen is what fills the labels. Only Time2 exists, so the first label keeps
    // its text, and the caption is in Chinese order because that is the language shown.
    screen->setActive(true);
    EXPECT_EQ(label1->text, "label 1");
    EXPECT_EQ(label2->text, "2026/12/23 下午7:05:09");
}

TEST_F(SavedGameTest, SlotOtherThanOneOrTwoIsRefused) {
    engine::LogCapture log;
    Prefs::setInt("Mission1", 3);
    // Covers both sides of the valid range. Neither a copied key nor the Solt mark may be written,
    // so a refusal has to come before the first write.
    for (int slot : {0, 3, -1}) {
        saved->SaveSlotsData(slot);
        EXPECT_FALSE(Prefs::hasKey(slotKey("Mission", slot)));
        EXPECT_FALSE(Prefs::hasKey(slotKey("Solt", slot)));
    }
    EXPECT_TRUE(log.contains("no save slot 3"));
}

TEST_F(SavedGameTest, SaveButtonReachesTheCopyByName) {
    Prefs::setInt("Mission1", 4);
    // The slot number travels as the operation's argument; the call must both report success and
    // perform the copy.
    EXPECT_TRUE(saved->callOperation("SaveSlotsData", 2));
    EXPECT_EQ(Prefs::getInt("Mission2"), 4);
}

}  // namespace
