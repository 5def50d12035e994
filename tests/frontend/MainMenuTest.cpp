/*
 * Drives the main menu through its real buttons and its controller's handlers, then checks what
 * the player sees and what is stored. A test presses a path under Canvas or calls the controller,
 * then reads panels, captions, sounds, analytics events, preferences and the current scene. Slot
 * state lives in preference keys that end in the slot number, and the chosen slot in the static
 * MainMenuController::slotvalue, where 0 means none picked. Sounds and events pile up until a take
 * call collects them, so tests clear the earlier ones before the step they check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "frontend/MainMenuController.h"
#include "persistence/DateText.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/data/PreferenceStore.h"
#include "platform/packages/device/Application.h"
#include "platform/packages/device/QualitySettings.h"
#include "services/SoundManager.h"

namespace {

using engine::GameObject;
using engine::Prefs;

constexpr const char* kNewGame = "新游戏";
const std::vector<std::string> kHints{
    "提示：-苹果！在岛上饿了就吃苹果。你们可以在地上的绿色灌木丛下找到苹果。",
    "提示：-椰子！吃椰子解渴。你可以割椰子树得到椰子。",
    "提示：-木头！木头有助于营火和储藏箱。你可以在地上找到木头，也可以砍树。",
    "提示：-石头！用石头你可以做木斧，镐，棚和做盒子。通常在大岩石附近发现的石头。",
    "提示：-纤维！它有助于制造绳索。寻找纤维的好来源是在开阔地上。",
};

class MainMenuTest : public FrontEndFixture {
protected:
    // The base fixture must be set up before a scene can be entered. Sounds collected while the
    // menu starts are dropped, so each test sees just its own.
    void SetUp() override {
        FrontEndFixture::SetUp();
        enter("MainMenu");
        menu = GameObject::findObjectOfType<MainMenuController>(true);
        ASSERT_NE(menu, nullptr);
        takeOneShots();
    }
    // Reads the object's own active flag, whatever its parents say; a null reference counts as not
    // shown.
    bool shown(const engine::Ref<GameObject>& object) const { return object && object->activeSelf(); }

    // Points into the loaded scene, so it has to be looked up again after each enter().
    MainMenuController* menu = nullptr;
};

TEST_F(MainMenuTest, AFreshInstallShowsNewGameOnBothSlots) {
    press("Canvas/CloseThings/PlayButton");
    EXPECT_TRUE(shown(menu->SlotsPannel));
    EXPECT_FALSE(shown(menu->CloseThings));
    EXPECT_EQ(menu->Slot1_Text->text, kNewGame);
    EXPECT_EQ(menu->Slot2_Text->text, kNewGame);
    EXPECT_EQ(takeOneShots(), std::vector<std::string>{"Click"});
    EXPECT_EQ(MainMenuController::slotvalue, 0) << "opening the panel picks no slot";
}

// A first entry into slot 2 reports a new game, and a second one reports a loaded game because
// "Solt2" is stored by then.
TEST_F(MainMenuTest, EnteringASlotRecordsItAndLoadsTheGame) {
    press("Canvas/CloseThings/PlayButton");
    press("Canvas/SlotsPannel/Slot2Button");
    EXPECT_EQ(MainMenuController::slotvalue, 2);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"NewGameSlot2"});
    EXPECT_EQ(Prefs::getInt("Solt2"), 1);
    const std::string firstEntry = Prefs::getString("Time2");
    EXPECT_FALSE(firstEntry.empty());
    EXPECT_FALSE(Prefs::hasKey("Solt1"));
    EXPECT_FALSE(shown(menu->CloseThings));
    EXPECT_TRUE(menu->LoadingImage->gameObject()->activeSelf());
    EXPECT_GT(runUntilScene("GamePlay"), 2.0);

    // A text that no real entry writes, so the check below proves that loading stamps "Time2"
    // again even if both entries fall within the same moment.
    Prefs::setString("Time2", "an older entry");
    enter("MainMenu");
    menu = GameObject::findObjectOfType<MainMenuController>(true);
    run(1.1);
    // The result is dropped on purpose: this clears the count, so the checks below see just the ad
    // that LoadGame brings.
    interstitialsShown();
    menu->LoadGame(2);
    EXPECT_EQ(takeEvents(), std::vector<std::string>{"LoadGameSlot2"});
    // The ad is due about half a second after LoadGame: none at 0.45 s, one at 0.55 s.
    run(0.45);
    EXPECT_EQ(interstitialsShown(), 0);
    run(0.1);
    EXPECT_EQ(interstitialsShown(), 1);
    EXPECT_NE(Prefs::getString("Time2"), "an older entry");
    // Opening the slots panel again rewrites the captions from the store; slot 1 was never entered
    // and still offers a new game.
    menu->NewGame();
    EXPECT_EQ(menu->Slot2_Text->text, engine::texts::shown(slotDateCaption(Prefs::getString("Time2"))));
    EXPECT_EQ(menu->Slot1_Text->text, kNewGame);
}

// Slots 1 and 2 are the valid ones, so 0, 3 and -1 cover both edges and a negative number.
// Loading, resetting and asking must all leave the menu as it was.
TEST_F(MainMenuTest, ASlotThatDoesNotExistIsRefused) {
    for (int slot : {0, 3, -1}) {
        engine::LogCapture log;
        menu->LoadGame(slot);
        menu->ResetAllData(slot);
        menu->AskWipe(slot);
        EXPECT_TRUE(log.contains("save slot " + std::to_string(slot))) << slot;
        EXPECT_FALSE(shown(menu->WipeDlg)) << "nothing to ask about slot " << slot;
        // With no question pending, a "Yes" must not wipe or select anything.
        menu->OnWipe("Yes");
    }
    EXPECT_EQ(MainMenuController::slotvalue, 0);
    EXPECT_TRUE(takeEvents().empty());
    EXPECT_FALSE(Prefs::hasKey("Solt3"));
    EXPECT_TRUE(shown(menu->CloseThings));
    // Longer than the two seconds a real load waits, so a load started by mistake would have
    // changed the scene by now.
    run(3);
    EXPECT_EQ(sceneName(), "MainMenu");
}

// Both slots get the same keys, so a wipe that touched the wrong slot would show up in slot 2.
TEST_F(MainMenuTest, WipingASlotDeletesItsGameAndKeepsTheRest) {
    const std::vector<std::string> wiped{
        "Mission",      "Clothes1",   "Clothes",   "Shelter",    "Campfire",    "Tanningrack",
        "Boat",         "Storagebox", "AxeCount",  "AxeHave",    "PickAxeHave", "PickAxeCount",
        "BowHave",      "BowCount",   "KnifeHave", "KnifeCount", "AllCounter",  "DataInventory",
        "DataStorage",  "Thirst",     "Health",    "Hunger",     "AppleHelp",   "CoconutHelp",
        "FiberHelp",    "MetalHelp",  "StoneHelp", "WoodHelp",   "LastMission", "BagPack",
        "LeatherTimer", "MeatTimer",  "Solt",
    };
    const std::vector<std::string> kept{"Time", "Tutorial1", "Tutorial2", "TutorialScene"};
    for (int slot : {1, 2}) {
        // The key is the base plus the slot number: base "Clothes" gives "Clothes1" for slot 1,
        // while base "Clothes1" gives "Clothes11". The value does not matter, as the checks ask
        // just whether the key exists.
        for (const std::string& base : wiped) Prefs::setInt(base + std::to_string(slot), 1);
        for (const std::string& base : kept) Prefs::setString(base + std::to_string(slot), "kept");
    }
    Prefs::setString("Privcy", "Yes");

    press("Canvas/CloseThings/PlayButton");
    EXPECT_EQ(menu->Slot1_Text->text, "kept");
    // Wiping cannot be undone: the delete button asks first, and "No" wipes nothing.
    auto keysOfSlot1 = [&] {
        // Counts how many of the wiped keys slot 1 still has; the full count means nothing has
        // been deleted.
        int present = 0;
        for (const std::string& base : wiped) present += Prefs::hasKey(base + "1") ? 1 : 0;
        return present;
    };
    press("Canvas/SlotsPannel/Slot1Reset");
    ASSERT_TRUE(shown(menu->WipeDlg));
    EXPECT_EQ(menu->WipeText->textId, "slots.wipeQuestion");
    EXPECT_EQ(menu->WipeText->text, engine::texts::get("slots.wipeQuestion", {engine::textArg("slot", 1)}));
    EXPECT_EQ(keysOfSlot1(), static_cast<int>(wiped.size())) << "asking wipes nothing";
    press("Canvas/WipeDlg/NoButton");
    EXPECT_FALSE(shown(menu->WipeDlg));
    EXPECT_EQ(keysOfSlot1(), static_cast<int>(wiped.size()));
    EXPECT_EQ(menu->Slot1_Text->text, "kept");
    press("Canvas/SlotsPannel/Slot1Reset");
    press("Canvas/WipeDlg/YesButton");
    EXPECT_FALSE(shown(menu->WipeDlg));

    for (const std::string& base : wiped) {
        EXPECT_FALSE(Prefs::hasKey(base + "1")) << base;
        EXPECT_TRUE(Prefs::hasKey(base + "2")) << base;
    }
    for (const std::string& base : kept) {
        EXPECT_EQ(Prefs::getString(base + "1"), "kept") << base;
        EXPECT_EQ(Prefs::getString(base + "2"), "kept") << base;
    }
    EXPECT_EQ(Prefs::getString("Privcy"), "Yes");
    EXPECT_EQ(MainMenuController::slotvalue, 1);
    // "Time1" is still stored, yet the caption is back to a new game: it depends on the wiped
    // "Solt1", not on the date alone.
    EXPECT_EQ(menu->Slot1_Text->text, kNewGame);
    EXPECT_EQ(menu->Slot2_Text->text, "kept");
    EXPECT_TRUE(shown(menu->SlotsPannel));
    EXPECT_EQ(sceneName(), "MainMenu");
}

// The load starts two seconds after LoadGame, so one frame earlier the bar must still be empty.
TEST_F(MainMenuTest, TheLoadingBarFollowsTheLoadAndIsFullAtNinetyPercent) {
    menu->LoadGame(1);
    run(2.0 - kFrame);
    ASSERT_EQ(menu->LoadingFill->fillAmount(), 0) << "the load has not started yet";
    std::vector<float> fills;
    while (sceneName() == "MainMenu") {
        engine.frame(kFrame);
        // The frame just run may have switched scenes, which takes the menu and its bar away, so
        // the scene is asked again before the bar is read.
        if (sceneName() == "MainMenu") fills.push_back(menu->LoadingFill->fillAmount());
    }
    ASSERT_GE(fills.size(), 2u);
    EXPECT_FLOAT_EQ(fills.back(), 1) << "the frame before the switch reports 0.9";
    // Compares each sample with the next and leaves the last one out of the below-1 check, since
    // that one is the full bar.
    for (size_t i = 0; i + 1 < fills.size(); ++i) {
        EXPECT_LE(fills[i], fills[i + 1]);
        if (fills[i] > 0) {
            EXPECT_LT(fills[i], 1) << "only 0.9 fills the bar";
        }
    }
}

// One call of SLotsPannelFun: the action passed in, and whether the slots panel is still open
// afterwards.
struct PanelCase {
    const char* act;
    bool panelAfter;
};

// The action is compared with its case, so "back" closes nothing while "Back" does. The click
// sounds for all three.
TEST_F(MainMenuTest, TheSlotsPanelClosesOnlyOnBack) {
    for (const PanelCase& c :
         {PanelCase{"Credit", true}, PanelCase{"Back", false}, PanelCase{"back", true}}) {
        menu->NewGame();
        takeOneShots();
        // NewGame has just written the real caption; this marker would vanish if the action
        // refreshed the slots.
        menu->Slot1_Text->text = "unchanged";
        const auto before = Prefs::store().entries();
        menu->SLotsPannelFun(c.act);
        EXPECT_EQ(takeOneShots(), std::vector<std::string>{"Click"}) << c.act;
        EXPECT_EQ(shown(menu->SlotsPannel), c.panelAfter) << c.act;
        EXPECT_EQ(shown(menu->CloseThings), !c.panelAfter) << c.act;
        EXPECT_EQ(menu->Slot1_Text->text, "unchanged") << c.act;
        EXPECT_EQ(Prefs::store().entries().size(), before.size()) << c.act;
        EXPECT_EQ(MainMenuController::slotvalue, 0) << c.act;
    }
}

// The four clicks at the end are Exit, No, the direct "Open" call and Yes.
TEST_F(MainMenuTest, TheExitDialogOpensQuitsOrCloses) {
    press("Canvas/CloseThings/ExitButton");
    EXPECT_TRUE(shown(menu->ExitDlg));
    EXPECT_FALSE(shown(menu->CloseThings));
    press("Canvas/ExitDlg/NoButton");
    EXPECT_FALSE(shown(menu->ExitDlg));
    EXPECT_TRUE(shown(menu->CloseThings));
    EXPECT_FALSE(engine::Application::quitRequested());

    menu->OnExit("Open");
    press("Canvas/ExitDlg/YesButton");
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_EQ(takeOneShots().size(), 4u);
}

TEST_F(MainMenuTest, LinksAndTheClickButtonOnlyClick) {
    press("Canvas/CloseThings/MoreGamesButton");
    menu->ButtonSounds();
    EXPECT_EQ(engine::Application::takeOpenedLinks().size(), 1u);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(takeOneShots(), (std::vector<std::string>{"Click", "Click"}));
    EXPECT_TRUE(shown(menu->CloseThings));
}

// Hints count from 1, so value 3 shows kHints[2]. After the loop the fifth hint stands, and 0, 6
// and -3 must leave it there.
TEST_F(MainMenuTest, HintsOutsideOneToFiveLeaveTheText) {
    for (int val = 1; val <= 5; ++val) {
        menu->HintsLoading(val);
        EXPECT_EQ(menu->HintTextLoading->text, kHints[static_cast<size_t>(val - 1)]);
    }
    for (int val : {0, 6, -3}) {
        menu->HintsLoading(val);
        EXPECT_EQ(menu->HintTextLoading->text, kHints[4]) << val;
    }
}

}  // namespace
