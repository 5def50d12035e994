/*
 * Plays the mission chain through the real game scene and checks what the task panel, the saved
 * keys, the backpack and the event log show. A test usually starts a mission with play(), brings
 * its goal about by kills, felled trees or pick-ups, and then reads the result through gc(). The
 * saved mission number moves on as soon as a goal is met, while the running scene still belongs to
 * the old mission until Continue or a fade loads the next one; several tests depend on that gap.
 * The last fixture needs no scene: it points the data root at a temporary folder and checks how
 * the mission table is read from a file.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "gameplay/MissionTable.h"
#include "gameplay/SceneLayout.h"
#include "gameplay/TowedPartner.h"
#include "items/StorageInventory.h"
#include "platform/packages/character/PlayerMovement.h"
#include "platform/packages/character/Vitals.h"
#include "platform/packages/minimap/Minimap.h"
#include "platform/packages/minimap/MinimapMarker.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "stations/PickUpItem.h"

namespace {

using engine::GameObject;
using testing::ElementsAre;
using testing::IsEmpty;

// Slots handed to takeOut(). The tests that use them set keys::knifeHave or keys::axeHave to "Yes"
// before play().
constexpr int kKnifeSlot = 1, kAxeSlot = 15;

// The helpers ask gc() again on each call instead of keeping pointers, so they still work after a
// new controller has replaced the old one.
class MissionsTest : public PlayTest {
protected:
    // Places a stack of `amount` of item `id` into the next free backpack slot, as a pick-up does
    // (the inventory record is rewritten and the mission goals are checked).
    void pickUp(int id, int amount) {
        Inventory& inventory = *gc().player()._inventory.get();
        // The flag is shared static state. Tests that need a stack in the backpack without a goal
        // check set it to false and call addItemToInventory directly; setting it to true here
        // makes this addition count as a real pick-up.
        StorageInventory::storageflag = true;
        // A fatal assertion in a helper returns from the helper alone, so the test goes on after a
        // failed pick-up and its later checks may fail as well.
        ASSERT_NE(inventory.addItemToInventory(id, amount), nullptr);
    }
    // The number of recipe buttons that can be pressed.
    int unlockedRecipes() const {
        int n = 0;
        for (const auto& button : gc().craft().CraftItems_Button) n += button->interactable() ? 1 : 0;
        return n;
    }
    // The task-complete dialog's continue button.
    GameObject* taskPanelContinue() const {
        return gc().dialogs().TaskDoneDlg->transform().find("Continue")->gameObject();
    }
    // Gives null for a path that does not exist, so a test can assert on the entry or tab before
    // pressing it.
    GameObject* taskPanelObject(const std::string& path) const {
        engine::Transform* found = gc().dialogs().TaskDlg->transform().find(path);
        return found ? found->gameObject() : nullptr;
    }
};

TEST_F(MissionsTest, TheTaskPanelShowsTheMissionAndUnlocksItsRecipes) {
    struct Case {
        int mission;
        int unlocked;  // -1: all of them
        bool tutorialContinue;
    };
    // The unlocked count grows along the chain: none up to mission 4, one at 5, six at 13, eleven
    // at 22 and 24, and the whole list at 25.
    const Case cases[] = {{1, 0, true},   {3, 0, true},    {4, 0, false},   {5, 1, false},
                          {13, 6, false}, {22, 11, false}, {24, 11, false}, {25, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        play(c.mission);
        const MissionEntry* entry = missionTable()->find(c.mission);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(gc().dialogs().MissionTextButton->text, engine::texts::get(entry->titleId()));
        EXPECT_EQ(gc().dialogs().MissionTextDescription->text, engine::texts::get(entry->descriptionId()));
        EXPECT_EQ(gc().dialogs().StoryPannelText->text, engine::texts::get(entry->descriptionId()));
        // The -1 of mission 25 is replaced by the size of the button list, so adding a recipe does
        // not break this case.
        EXPECT_EQ(unlockedRecipes(),
                  c.unlocked < 0 ? static_cast<int>(gc().craft().CraftItems_Button.size()) : c.unlocked);
        // The count alone would accept any buttons. With 6 unlocked, buttons 0 to 5 must be the
        // pressable ones, which means recipes unlock in list order.
        for (int i = 0; i < unlockedRecipes(); ++i)
            EXPECT_TRUE(gc().craft().CraftItems_Button[i]->interactable()) << i;
        // Compares two truth values, so the tutorial wording must appear in missions 1 and 3 and
        // must be absent in the other cases.
        EXPECT_EQ(gc().dialogs().TapToContinueText->text == "辅助", c.tutorialContinue);
    }
    // Mission 25 is still in play from the last case. The literal text pins the wording itself,
    // which the comparisons above cannot do because both of their sides come from the same lookup.
    EXPECT_EQ(gc().dialogs().MissionTextButton->text, "收集5个螺钉。");
    play(5);
    EXPECT_EQ(gc().dialogs().MissionTextButton->text, "制作石斧，砍3棵树。");
}

TEST_F(MissionsTest, ANewLanguageRedrawsTheTaskPanelAndTheStoryAtOnce) {
    play(5);
    gc().TaskDialougFun("Open");
    // Nothing is called between the language change and the checks, so the panel has to redraw
    // itself in response to the change.
    engine::texts::setLanguage(engine::Language::English);
    EXPECT_EQ(gc().dialogs().MissionTextButton->text, "Make an axe, chop 3 trees.");
    EXPECT_EQ(gc().dialogs().StoryPannelText->text, engine::texts::get("mission.5.description"));
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // check.
    EXPECT_EQ(gc().dialogs().StoryPannelText->text.rfind("A stone axe chops trees.", 0), 0u)
        << gc().dialogs().StoryPannelText->text;
    gc().DetailTaskHandler("Wood");
    EXPECT_EQ(gc().dialogs().HelpText->text, engine::texts::get("help.Wood"));
    // This second change happens with a help card showing, so the card's text has to be redrawn
    // along with the mission's.
    engine::texts::setLanguage(engine::Language::Chinese);
    EXPECT_EQ(gc().dialogs().MissionTextButton->text, "制作石斧，砍3棵树。");
    EXPECT_EQ(gc().dialogs().HelpText->text,
              "木头！木头有助于营火和储藏箱。你可以在地上找到木头，也可以砍树。");
}

TEST_F(MissionsTest, OutsideTheChainTheRecipesLockAndTheTextsStay) {
    play(5);
    gc().dialogs().MissionTextButton->text = "kept";
    // The numbers just outside the chain on either side, which runs from 1 to 25.
    for (int mission : {0, 26}) {
        keys::mission.set(mission);
        // Called directly because the scene is not entered again. The "kept" text survives only if
        // the handler leaves the label alone, while the one recipe that mission 5 had unlocked
        // must be locked again.
        gc().TasklistHandler();
        EXPECT_EQ(gc().dialogs().MissionTextButton->text, "kept");
        EXPECT_EQ(unlockedRecipes(), 0);
    }
}

TEST_F(MissionsTest, AtMission5TheThirdFelledTreeCompletesTheTaskAndContinueLoadsMission6) {
    keys::axeHave.set("Yes");
    play(5);
    takeOut(kAxeSlot);
    fellTree();
    fellTree();
    // Two trees are one short of the goal, so neither the saved number nor the dialog may have
    // changed yet.
    EXPECT_EQ(keys::mission.get(), 5);
    EXPECT_FALSE(shown(gc().dialogs().TaskDoneDlg));
    fellTree();
    EXPECT_EQ(keys::mission.get(), 6);
    // An event is the save slot, "Level" and the mission just finished, not the one now saved.
    // Taking the events also empties the log, which the check after the fourth tree relies on.
    EXPECT_THAT(takeEvents(), ElementsAre("1Level5"));
    EXPECT_TRUE(shown(gc().dialogs().TaskDoneDlg));
    EXPECT_EQ(keys::axeCount.get(), 3);
    EXPECT_NEAR(gc().hud().Axe_Fill->fillAmount(), 0.4f, 1e-5);

    // The saved mission is already 6 but the scene is still that of mission 5. Another tree here
    // must not complete the task a second time or advance the new mission.
    fellTree();
    EXPECT_EQ(keys::mission.get(), 6) << "a fourth tree completes nothing";
    EXPECT_THAT(takeEvents(), IsEmpty());

    press(taskPanelContinue());
    EXPECT_FALSE(shown(gc().dialogs().TaskDoneDlg));
    EXPECT_TRUE(shown(gc().dialogs().Fadebackground));
    // Fatal on failure, because everything below reads the new controller through gc().
    ASSERT_GT(runUntilNewController(), 0);
    EXPECT_EQ(sceneName(), "GamePlay");
    run(0.1);
    EXPECT_EQ(gc().dialogs().MissionTextButton->text, engine::texts::get(missionTable()->find(6)->titleId()));
    // The tree counter is not part of the controller, so a new scene does not clear it by itself.
    // If it were carried over, the trees felled in mission 5 would count towards a later goal.
    EXPECT_EQ(MissionState::MissionCountTree, 0);
    EXPECT_TRUE(shown(scene_layout::missionSetup(gc().world().Missions.get(), 6)));
}

TEST_F(MissionsTest, TheTaskBreakShowsALoadingPictureAndHidesIt) {
    play(7);
    // Completes the task directly, without playing the mission's own goal.
    gc().OpenTaskDone();
    run(0.1);
    EXPECT_TRUE(shown(gc().dialogs().LoadingImage));
    // By now 2.2 seconds have passed since the task was completed: 0.1 before the first check and
    // 2.1 here.
    run(2.1);
    EXPECT_FALSE(shown(gc().dialogs().LoadingImage));
    EXPECT_TRUE(shown(gc().dialogs().TaskDoneDlg)) << "the dialog waits for the continue press";
}

TEST_F(MissionsTest, ATaskCompletedInSlot2CountsInSlot2Only) {
    // keys::mission reads and writes the slot that slotvalue names at that moment. Slot 2 gets
    // mission 9 and slot 1 gets mission 3, and slotvalue must be back at 2 before play().
    MainMenuController::slotvalue = 2;
    keys::mission.set(9);
    MainMenuController::slotvalue = 1;
    keys::mission.set(3);
    MainMenuController::slotvalue = 2;
    play(9);
    gc().OpenTaskDone();
    EXPECT_THAT(takeEvents(), ElementsAre("2Level9"));
    // Read by the raw preference names, past the slot mapping, so a write to the wrong slot would
    // show up here.
    EXPECT_EQ(engine::Prefs::getInt("Mission2"), 10);
    EXPECT_EQ(engine::Prefs::getInt("Mission1"), 3);
}

TEST_F(MissionsTest, Mission13CompletesOnTheSecondRabbit) {
    keys::knifeHave.set("Yes");
    play(13);
    takeOut(kKnifeSlot);
    kill("Rabbit");
    EXPECT_EQ(keys::allCounter.get(), 1);
    EXPECT_EQ(keys::mission.get(), 13);
    kill("Rabbit");
    // The kill counter returns to zero when the hunt is complete, so that the next hunt starts
    // from nothing.
    EXPECT_EQ(keys::allCounter.get(), 0);
    EXPECT_EQ(keys::mission.get(), 14);
    EXPECT_TRUE(shown(gc().dialogs().TaskDoneDlg));
    EXPECT_THAT(takeEvents(), ElementsAre("1Level13"));
    // One meat for each rabbit, gathered into a single stack.
    EXPECT_THAT(backpack(), ElementsAre("Meat x2"));
    EXPECT_TRUE(shown(gc().hud().Meat_Animated));
}

TEST_F(MissionsTest, EachHuntCountsItsOwnAnimalOnly) {
    struct Case {
        int mission;
        const char* animal;
        int needed;
        const char* other;  // killed in between; counts nothing
    };
    const Case cases[] = {
        {15, "Rabbit", 5, "Stag"}, {16, "CROCODILE", 4, "Wolf"}, {17, "Stag", 5, "Rabbit"},
        {19, "Stag", 10, "Bear"},  {24, "Wolf", 6, "Stag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        play(c.mission);
        // Stops one kill short of the goal. In mission 16, for example, three crocodiles and three
        // wolves fall and the counter must read 3, not 6; the crocodile after the loop completes
        // the hunt.
        for (int i = 1; i < c.needed; ++i) {
            kill(c.animal);
            kill(c.other);
        }
        EXPECT_EQ(keys::allCounter.get(), c.needed - 1);
        EXPECT_EQ(keys::mission.get(), c.mission);
        kill(c.animal);
        EXPECT_EQ(keys::allCounter.get(), 0);
        EXPECT_EQ(keys::mission.get(), c.mission + 1);
        // The events are taken in each case, so the list holds this mission's event alone, and the
        // leading 1 is the save slot.
        EXPECT_THAT(takeEvents(), ElementsAre(std::to_string(1) + "Level" + std::to_string(c.mission)));
    }
}

// Mission 15 hunts rabbits, so the stag gives its goods without touching the counter. The rabbit
// at the end adds one meat to the two held and no rawhide.
TEST_F(MissionsTest, BigGameGivesTwoMeatAndARawhideAndCountsNothingOutOfItsMission) {
    play(15);
    kill("Stag");
    EXPECT_THAT(backpack(), ElementsAre("Meat x2", "Rawhide x1"));
    EXPECT_EQ(keys::allCounter.get(), 0);
    kill("Deer");
    EXPECT_THAT(backpack(), ElementsAre("Meat x2", "Rawhide x1")) << "not a game animal";
    kill("Rabbit");
    EXPECT_THAT(backpack(), ElementsAre("Meat x3", "Rawhide x1"));
}

TEST_F(MissionsTest, WhatAKillLeavesThatTheBackpackCannotHoldLiesOnTheGroundAtTheCarcass) {
    struct Case {
        const char* name;
        int meatHeld;  // a stack of meat in the first slot, the other slots full of axes
        std::vector<std::string> backpackMeat;
        std::vector<std::string> onTheGround;
    };
    // In the second case the 8 meat held take the stag's 2 and become 10, but the rawhide needs a
    // slot of its own and all of them are taken, so it falls to the ground.
    const Case cases[] = {
        {"a full backpack", 0, {}, {"Meat x2", "Rawhide x1"}},
        {"room for the meat only", 8, {"Meat x10"}, {"Rawhide x1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the inventory saved by the previous case; otherwise play() would start with its
        // axes already in the slots.
        keys::dataInventory.erase();
        play(15);
        if (c.meatHeld > 0) gc().additeminventory(46, c.meatHeld);
        // Zero is taken to mean that the axe was stored. The loop ends at the first refusal, when
        // no slot is left.
        while (gc().additeminventory(51, 1) == 0) {
        }
        run(0.1);
        // Pick-ups that are in the scene before the kill are remembered here and skipped below, so
        // that only what the stag left is compared.
        const auto before = GameObject::findObjectsOfType<PickUpItem>();
        // The checks below expect the drops straight below or at this point, so it has to agree
        // with where kill() has the animal die.
        const engine::Vector3 carcass{0, 0, 3};
        kill("Stag");
        std::vector<std::string> meat;
        // Leaves out the axes that were added only to fill the slots.
        for (const std::string& held : backpack())
            if (held.starts_with("Meat") || held.starts_with("Rawhide")) meat.push_back(held);
        EXPECT_EQ(meat, c.backpackMeat);
        std::vector<std::string> ground;
        for (PickUpItem* left : GameObject::findObjectsOfType<PickUpItem>()) {
            if (std::find(before.begin(), before.end(), left) != before.end()) continue;
            ground.push_back(left->gameObject()->name() + " x" + std::to_string(left->item->itemValue));
            const engine::Vector3 at = left->transform().position();
            EXPECT_FLOAT_EQ(at.x, carcass.x);
            EXPECT_FLOAT_EQ(at.z, carcass.z);
            // The drop lies on the terrain, but never below height zero; zero also stands in where
            // there is no ground under the point.
            EXPECT_FLOAT_EQ(at.y, std::max(0.0f, engine::Physics::groundHeight(at.x, at.z).value_or(0)));
            EXPECT_NE(left->gameObject()->getComponent<engine::MeshRenderer>(), nullptr) << "shows its model";
        }
        // The order in which objects are found is not part of what is tested, so the names are
        // sorted before the comparison.
        std::sort(ground.begin(), ground.end());
        EXPECT_EQ(ground, c.onTheGround);
    }
}

TEST_F(MissionsTest, Mission2TakesOneStackOfTenApplesWithoutTheTaskDialog) {
    play(2);
    pickUp(36, 10);
    EXPECT_THAT(backpack(), IsEmpty());
    EXPECT_EQ(keys::mission.get(), 3);
    // The two values run in opposite directions: a saved 100 goes with a hunger level of 0 in the
    // vitals.
    EXPECT_FLOAT_EQ(keys::hunger.get(), 100.0f);
    EXPECT_FLOAT_EQ(gc().player().playerVitals->hungerLevel(), 0.0f);
    EXPECT_FALSE(shown(gc().dialogs().TaskDoneDlg));
    EXPECT_FALSE(shown(gc().hud().Canvess));
    EXPECT_THAT(takeEvents(), IsEmpty());
    EXPECT_TRUE(shown(gc().dialogs().Fadebackground));
    run(1.1);
    // The saved inventory must have lost the apples before the next scene loads, or they would
    // come back with it.
    EXPECT_THAT(keys::dataInventory.get(), testing::Not(testing::HasSubstr("Apple")));
    ASSERT_GT(runUntilNewController(), 0);
    run(0.1);
    EXPECT_EQ(gc().dialogs().MissionTextButton->text, engine::texts::get(missionTable()->find(3)->titleId()));
}

// Six and four make ten in total but lie in two stacks, so the hand-in does not happen. Mission 7
// differs in that it adds its stacks together.
TEST_F(MissionsTest, Mission2CountsOneStackAtATime) {
    play(2);
    pickUp(36, 6);
    pickUp(36, 4);
    EXPECT_EQ(keys::mission.get(), 2);
    EXPECT_THAT(backpack(), ElementsAre("Apple x6", "Apple x4"));
    EXPECT_FALSE(shown(gc().dialogs().Fadebackground));
}

TEST_F(MissionsTest, TwoFullStacksOfApplesHandInOnce) {
    play(2);
    pickUp(40, 1);  // a stack of another item keeps the apples apart
    // With the flag off the first ten apples are added without a goal check. Otherwise they would
    // be handed in at once and the second full stack would never lie beside them.
    StorageInventory::storageflag = false;
    gc().player()._inventory->addItemToInventory(36, 10);
    StorageInventory::storageflag = true;
    pickUp(36, 10);
    // One check that finds two full stacks moves the chain on by one mission and takes one stack;
    // the other ten apples stay.
    EXPECT_EQ(keys::mission.get(), 3);
    EXPECT_THAT(backpack(), ElementsAre("Metal x1", "Apple x10"));
}

TEST_F(MissionsTest, Mission3TakesFourCoconutsAndFillsThirst) {
    play(3);
    pickUp(37, 4);
    EXPECT_EQ(keys::mission.get(), 4);
    EXPECT_FLOAT_EQ(keys::thirst.get(), 100.0f);
    EXPECT_THAT(backpack(), IsEmpty());
    EXPECT_FALSE(shown(gc().dialogs().TaskDoneDlg));
}

TEST_F(MissionsTest, TheAppleAndCoconutHandInsTakeOnlyTheirOwnFruit) {
    struct Case {
        int mission;
        int id;  // a full stack of it, of the other hand-in's fruit
    };
    // Ten of the wrong fruit is enough for either hand-in by amount, so the kind of fruit is the
    // one thing that can hold it back.
    for (const Case& c : {Case{2, 37}, Case{3, 36}}) {
        SCOPED_TRACE(c.mission);
        keys::dataInventory.erase();
        play(c.mission);
        pickUp(c.id, 10);
        EXPECT_EQ(keys::mission.get(), c.mission);
        EXPECT_FALSE(shown(gc().dialogs().Fadebackground));
        EXPECT_EQ(backpack().size(), 1u);
    }
}

TEST_F(MissionsTest, Mission7CountsTheApplesHeldInAnyStacksAndKeepsThem) {
    play(7);
    pickUp(40, 1);  // a stack of another item keeps the apples apart
    StorageInventory::storageflag = false;
    gc().player()._inventory->addItemToInventory(36, 12);
    StorageInventory::storageflag = true;
    pickUp(37, 1);
    pickUp(36, 7);
    // 12 and 7 apples. The next twelve bring the total to 31, which completes the task although
    // the apples are spread over two stacks.
    EXPECT_EQ(keys::mission.get(), 7) << "19 apples";
    pickUp(36, 12);
    EXPECT_EQ(keys::mission.get(), 8) << "31 apples in stacks of 12 and 19";
    EXPECT_TRUE(shown(gc().dialogs().TaskDoneDlg));
    int apples = 0;
    // "Apple x" is seven characters long, so the amount starts at index 7.
    for (const std::string& held : backpack())
        if (held.starts_with("Apple x")) apples += std::stoi(held.substr(7));
    EXPECT_EQ(apples, 31) << "kept";
    EXPECT_THAT(takeEvents(), ElementsAre("1Level7"));
    // The saved number is 8 but the scene is still that of mission 7, so a further pick-up must
    // neither complete mission 7 again nor count for mission 8.
    pickUp(36, 5);
    EXPECT_EQ(keys::mission.get(), 8) << "the next mission waits for its own scene";
}

TEST_F(MissionsTest, Missions18And25CountWhatIsHeldInAnyStacks) {
    struct Case {
        int mission;
        int id;
        const char* name;
    };
    for (const Case& c : {Case{18, 39, "Leather"}, Case{25, 49, "Screw"}}) {
        SCOPED_TRACE(c.name);
        keys::dataInventory.erase();
        // Without this, a value left from before could satisfy the check on the last mission
        // below.
        keys::lastMission.erase();
        play(c.mission);
        pickUp(40, 1);  // a stack of another item keeps the two apart
        StorageInventory::storageflag = false;
        gc().player()._inventory->addItemToInventory(c.id, 3);
        StorageInventory::storageflag = true;
        pickUp(37, 1);
        // Three were added with the flag off, so this makes 4 held and the goal is still open; the
        // next one makes 5 and completes it.
        pickUp(c.id, 1);
        EXPECT_FALSE(shown(gc().dialogs().TaskDoneDlg)) << "4 held";
        pickUp(c.id, 1);
        int largest = 0;
        for (const std::string& held : backpack())
            if (held.starts_with(std::string(c.name) + " x"))
                largest = std::max(largest, std::stoi(held.substr(std::string(c.name).size() + 2)));
        // The largest stack never grew beyond 3, so the goal can only have been met by adding the
        // stacks together.
        EXPECT_EQ(largest, 3) << "5 held, no stack of 5";
        EXPECT_TRUE(shown(gc().dialogs().TaskDoneDlg));
        // Mission 25 is the end of the chain: it records itself as the last mission and shows the
        // banner, where mission 18 simply moves on to 19.
        if (c.mission == 25) {
            EXPECT_EQ(keys::lastMission.get(), 25);
            EXPECT_TRUE(scene_layout::taskDoneBanner(gc().dialogs().TaskDoneDlg.get())->activeSelf());
        } else {
            EXPECT_EQ(keys::mission.get(), 19);
        }
    }
}

TEST_F(MissionsTest, Mission25EndsTheGameOnAStackOfFiveScrews) {
    play(25);
    pickUp(49, 5);
    EXPECT_TRUE(shown(gc().dialogs().TaskDoneDlg));
    EXPECT_TRUE(scene_layout::taskDoneBanner(gc().dialogs().TaskDoneDlg.get())->activeSelf());
    EXPECT_EQ(keys::lastMission.get(), 25);
    // The number stays at 25 instead of running on to 26, which the mission table does not hold.
    EXPECT_EQ(keys::mission.get(), 25);
    press(taskPanelContinue());
    EXPECT_GT(runUntilScene("MainMenu"), 0);
}

TEST_F(MissionsTest, ScrewsHeldWhenTheLastWolfFallsWaitForMission25sOwnScene) {
    play(24);
    // Far more screws than mission 25 needs, gathered one mission early.
    pickUp(49, 15);
    for (int i = 0; i < 6; ++i) kill("Wolf");
    EXPECT_EQ(keys::mission.get(), 25);
    EXPECT_FALSE(keys::lastMission.exists());
    EXPECT_FALSE(scene_layout::taskDoneBanner(gc().dialogs().TaskDoneDlg.get())->activeSelf());
    press(taskPanelContinue());
    ASSERT_GT(runUntilNewController(), 0);
    EXPECT_EQ(sceneName(), "GamePlay");
    // The screws came along into mission 25's scene, yet holding them completes nothing by itself.
    // The goal is checked on a pick-up, which is why one more screw then ends the game.
    run(0.6);
    EXPECT_EQ(gc().dialogs().MissionTextButton->text,
              engine::texts::get(missionTable()->find(25)->titleId()));
    EXPECT_FALSE(keys::lastMission.exists());
    pickUp(49, 1);
    EXPECT_EQ(keys::lastMission.get(), 25);
    EXPECT_TRUE(scene_layout::taskDoneBanner(gc().dialogs().TaskDoneDlg.get())->activeSelf());
}

TEST_F(MissionsTest, TheTaskPanelOpensAndCloses) {
    play(5);
    gc().TaskDialougFun("Open");
    EXPECT_TRUE(shown(gc().dialogs().TaskDlg));
    gc().TaskDialougFun("Close");
    EXPECT_FALSE(shown(gc().dialogs().TaskDlg));
    gc().TaskDialougFun("Open");
    // The argument is case-sensitive: the lower-case word does not count as "Open" and shuts the
    // panel that the line before opened.
    gc().TaskDialougFun("open");
    EXPECT_FALSE(shown(gc().dialogs().TaskDlg));
}

TEST_F(MissionsTest, TheTabsSwitchBetweenTheMissionAndTheDailyTask) {
    play(5);
    gc().TaskDialougFun("Open");
    GameObject* missionTab = taskPanelObject("Tabs/Mission");
    GameObject* dailyTab = taskPanelObject("Tabs/DailyTask");
    ASSERT_NE(missionTab, nullptr);
    ASSERT_NE(dailyTab, nullptr);
    press(dailyTab);
    EXPECT_TRUE(scene_layout::highlight(dailyTab)->activeSelf());
    EXPECT_FALSE(scene_layout::highlight(missionTab)->activeSelf());
    EXPECT_EQ(gc().dialogs().TaskTextDescription->text,
              "苹果！在岛上饿了就吃苹果。你们可以在地上的绿色灌木丛下找到苹果。");

    // Emptied so that the text can be there again only if pressing the tab writes it anew.
    gc().dialogs().MissionTextButton->text = "";
    press(missionTab);
    EXPECT_TRUE(scene_layout::highlight(missionTab)->activeSelf());
    EXPECT_FALSE(scene_layout::highlight(dailyTab)->activeSelf());
    EXPECT_EQ(gc().dialogs().MissionTextButton->text, engine::texts::get(missionTable()->find(5)->titleId()));
}

TEST_F(MissionsTest, AnEntryWithAHelpCardShowsItsCardAndItsDetail) {
    play(5);
    gc().TaskDialougFun("Open");
    GameObject* wood = taskPanelObject("Entries/Wood");
    GameObject* apple = taskPanelObject("Entries/Apple");
    ASSERT_NE(wood, nullptr);
    // Switched on by hand, so that pressing another entry has a highlight to clear.
    scene_layout::entryHighlight(apple)->setActive(true);
    press(wood);
    const std::string card = "木头！木头有助于营火和储藏箱。你可以在地上找到木头，也可以砍树。";
    EXPECT_EQ(gc().dialogs().TaskTextDescription->text, card);
    EXPECT_EQ(gc().dialogs().HelpText->text, card);
    EXPECT_TRUE(shown(gc().dialogs().HelpDialoug));
    EXPECT_EQ(gc().dialogs().HelpImage->spriteName(), "Hints/Wood");
    EXPECT_TRUE(scene_layout::entryHighlight(wood)->activeSelf());
    EXPECT_FALSE(scene_layout::entryHighlight(apple)->activeSelf());
}

TEST_F(MissionsTest, TheMissionEntryHidesTheDetailAndNamesWithoutACardShowNoCard) {
    play(5);
    gc().TaskDialougFun("Open");
    GameObject* mission = taskPanelObject("Entries/Mission");
    press(mission);
    EXPECT_TRUE(scene_layout::entryHighlight(mission)->activeSelf());
    // The detail is hidden through the parent object of its text, not by emptying the text.
    EXPECT_FALSE(
        gc().dialogs().TaskTextDescription->gameObject()->transform().parent()->gameObject()->activeSelf());
    EXPECT_FALSE(shown(gc().dialogs().HelpDialoug));

    gc().dialogs().TaskTextDescription->text = "kept";
    // A name without a help card must leave the earlier text in place and keep the help dialog
    // shut.
    gc().DetailTaskHandler("Screw");
    EXPECT_EQ(gc().dialogs().TaskTextDescription->text, "kept");
    EXPECT_FALSE(shown(gc().dialogs().HelpDialoug));
}

TEST_F(MissionsTest, AHelpCardAskedForOutsideTheTaskPanelLeavesTheSelectedObjectAlone) {
    play(5);
    gc().TaskDialougFun("Open");
    GameObject* elsewhere = GameObject::create("Elsewhere");
    GameObject::create("First", &elsewhere->transform());
    GameObject* second = GameObject::create("Second", &elsewhere->transform());
    second->setActive(false);
    // The selected object is no entry of the task panel but has an inactive second child. The card
    // must appear without that child being switched on as if it were a highlight.
    engine::EventSystem::current()->setSelectedGameObject(elsewhere);
    gc().DetailTaskHandler("Stone");
    EXPECT_TRUE(shown(gc().dialogs().HelpDialoug));
    EXPECT_FALSE(second->activeSelf());
}

TEST_F(MissionsTest, ThePartnerIsTowedOnAHingeOnceThePlayerReachesHer) {
    play(1, kWholeScene);  // the player swims out over the island\'s sea
    GameObject* player = gc().player().PlayerObj.get();
    GameObject* anchor = GameObject::create("Tube", &player->transform());
    anchor->transform().setLocalPosition({0, 0, -1.5f});
    auto* tube = anchor->addComponent<engine::Rigidbody>();
    tube->isKinematic = true;
    tube->useGravity = false;
    // The tube and the shore start inactive, so finding them active later proves that reaching the
    // partner switched them on.
    anchor->setActive(false);
    GameObject* next = GameObject::create("Shore");
    next->setActive(false);

    GameObject* partner = GameObject::create("Linda");
    // Twenty units away, far outside her sphere of radius 1.5, so the first run must not count as
    // reaching her.
    partner->transform().setPosition(player->transform().position() + engine::Vector3{0, 0, 20});
    auto* body = partner->addComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    body->floats = false;
    engine::addSphereCollider(partner, 1.5f, true);
    auto* marker = partner->addComponent<engine::MinimapMarker>();
    auto* tow = partner->addComponent<TowedPartner>();
    tow->joint = tube;
    tow->Next = next;
    run(0.2);
    EXPECT_FALSE(tow->reached());

    auto* movement = player->getComponent<engine::PlayerMovement>();
    movement->teleport(partner->transform().position());
    // The contact is noticed by the simulation rather than by the teleport itself, so a few frames
    // are allowed for it, ten at most.
    for (int frame = 0; frame < 10 && !tow->reached(); ++frame) engine.frame(kFrame);
    ASSERT_TRUE(tow->reached());
    // The player turns away before she is fastened, swinging the tube round.
    player->transform().setRotation(engine::Quaternion::euler(0, 90, 0) * player->transform().rotation());
    run(0.2);
    EXPECT_TRUE(anchor->activeSelf());
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FALSE(marker->shown);
    auto* hinge = partner->getComponent<engine::HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_EQ(hinge->connectedBody.get(), tube);
    EXPECT_EQ(hinge->axis, engine::Vector3::up());
    // A kinematic body ignores the pull of a joint, so she has to be released for the hinge to
    // move her.
    EXPECT_FALSE(body->isKinematic);

    auto gap = [&] { return (partner->transform().position() - anchor->transform().position()).magnitude(); };
    EXPECT_LT(gap(), 0.01f) << "fastened where the tube is now";
    // Swims off, rests until she lies still, and swims off again: each time the physics step pulls
    // her along, a little behind the tube while it moves and back onto it once it stops.
    for (int leg = 0; leg < 2; ++leg) {
        SCOPED_TRACE(leg);
        const engine::Vector3 from = partner->transform().position();
        // The largest values over the whole leg are kept, because a gap that opened for a few
        // frames would be missed by a check at the end.
        float widest = 0, fastest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            movement->move({0.6f, 1});
            engine.frame(kFrame);
            widest = std::max(widest, gap());
            fastest = std::max(fastest, body->velocity.magnitude());
        }
        EXPECT_GT((partner->transform().position() - from).magnitude(), 2) << "she came along";
        EXPECT_LT(widest, 0.25f) << "held close to the tube";
        EXPECT_GT(fastest, 1) << "moved by the simulation, with a velocity of her own";
        // Long enough for her to settle. The second leg then shows that the hinge still pulls her
        // after she has lain still.
        run(2.5);
        EXPECT_LT(gap(), 0.01f) << "back on the tube once it stopped";
    }
}

// Calls the trigger handler directly, without a scene, and breaks one condition at a time: first
// the right name in the wrong mission, then the right mission with another name. Either one is
// enough to keep her waiting.
TEST_F(MissionsTest, ThePartnerWaitsOutsideMission1) {
    GameObject* host = GameObject::create("Linda");
    auto* tow = host->addComponent<TowedPartner>();
    GameObject* player = GameObject::create("Player");
    player->setTag("Player");
    engine::Collider* body = engine::addSphereCollider(player, 0.5f);
    keys::mission.set(2);
    tow->onTriggerEnter(*body);
    EXPECT_FALSE(tow->reached());
    keys::mission.set(1);
    host->setName("Friend");
    tow->onTriggerEnter(*body);
    EXPECT_FALSE(tow->reached());
}

class MissionTableFileTest : public ::testing::Test {
protected:
    // The order matters: the folder must exist before a test writes into it, and the cache is
    // cleared after the data root has changed so that the table is read from the new place.
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "missions");
        const char* root = std::getenv("CASTAWAY_DATA_ROOT");
        // An empty string stands for a variable that was not set, and TearDown() then removes it
        // instead of restoring it.
        saved = root ? root : "";
        ::setenv("CASTAWAY_DATA_ROOT", dir.path().c_str(), 1);
        engine::Resources::clearCache();
    }
    void TearDown() override {
        if (saved.empty())
            ::unsetenv("CASTAWAY_DATA_ROOT");
        else
            ::setenv("CASTAWAY_DATA_ROOT", saved.c_str(), 1);
        // Drops the table read from the temporary folder, so that later tests load theirs from the
        // restored root.
        engine::Resources::clearCache();
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the table is asked for.
    void write(const std::string& text) { std::ofstream(dir.path() / "missions" / "Missions.json") << text; }

    // Declared before the engine and therefore destroyed after it, so the folder outlives the
    // engine that reads from it.
    support::TempDir dir{"castaway-missions"};
    std::string saved;
    engine::Engine engine;
};

TEST_F(MissionTableFileTest, UnusableEntriesAreLeftOut) {
    write(R"({"missions":[{"number":0,"buttons":1},{"number":3,"buttons":2},)"
          R"({"number":3,"buttons":5},{"number":26,"buttons":1}],)"
          R"("helpCards":[{"item":"Wood"}]})");
    const auto table = missionTable();
    // Of the four entries one is left: 0 and 26 lie outside the chain, and the second entry for 3
    // is a duplicate. The first one wins, so its buttons value is 2 and not 5.
    ASSERT_EQ(table->missions.size(), 1u);
    EXPECT_EQ(table->find(3)->buttons, 2);
    EXPECT_EQ(table->find(3)->titleId(), "mission.3.title");
    EXPECT_EQ(table->find(0), nullptr);
    EXPECT_EQ(table->find(26), nullptr);
    EXPECT_EQ(table->helpCardId("Wood"), "help.Wood");
    // An item without a card gives an empty id rather than an error.
    EXPECT_EQ(table->helpCardId("Apple"), "");
}

TEST_F(MissionTableFileTest, ADamagedOrMissingFileGivesAnEmptyTable) {
    write("{\"missions\": [");
    EXPECT_TRUE(missionTable()->missions.empty());
    std::filesystem::remove(dir.path() / "missions" / "Missions.json");
    // Without this the empty table from the damaged file could be answered from the cache, and the
    // missing file would not be tested at all.
    engine::Resources::clearCache();
    EXPECT_TRUE(missionTable()->missions.empty());
    EXPECT_EQ(missionTable()->helpCardId("Wood"), "");
}

}  // namespace
